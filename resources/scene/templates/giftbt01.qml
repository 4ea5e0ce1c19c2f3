import "../kit"

Ware {}
