import "../kit"

ListPage {}
