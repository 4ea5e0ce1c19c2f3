import QtQuick

// A rectangle, perhaps rounded, shaded and bordered. Every rectangle with corners or a border is
// one, so that the software renderer, which draws a Rectangle in parts, can put its own in its
// place (+software).
Rectangle {}
