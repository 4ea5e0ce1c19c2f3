"""Colours that several subjects share. The tinted ones lie around hue 20 degrees."""

# Skin.
SKIN = "#ffcbb0"  # exactly the plain swatch
LIGHT = "#ffe2cf"
SHADE = "#eaa691"
DEEP = "#cf8574"
LINE = "#8f5148"
BLUSH = "#ff6f78"

# Hair. Doubled in value it must be white, and at a third of it black.
HAIR_LIGHT = "#b8957a"
HAIR = "#8f6a53"
HAIR_SHADE = "#6f4b3c"
HAIR_DEEP = "#52362e"
HAIR_LINE = "#382421"

# Never tinted.
INK = "#2a1a20"
GOLD = "#e6c274"
GOLD_DARK = "#8c6530"
SILVER = "#dbe4ec"
JADE = "#86d2b0"
PEARL = "#f8f4ea"
CINNABAR = "#cf3b3f"
ROSE = "#f5b3c0"
AZURE = "#6fb0dc"
VIOLET = "#a88ad8"
