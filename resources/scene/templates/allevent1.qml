import "../kit"

Line {}
