import "../kit"

PlainLine {}
