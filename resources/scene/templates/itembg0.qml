import "../kit"

Shelf {}
