import "../kit"

FoldTab {}
