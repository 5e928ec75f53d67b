"""Prints the sizes of the pictures in a window's icon (_NET_WM_ICON), one per line."""
import sys

from Xlib import Xatom, display

connection = display.Display()
window = connection.create_resource_object("window", int(sys.argv[1]))
icon = window.get_full_property(connection.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
words = list(icon.value) if icon is not None else []
at = 0
while at + 2 <= len(words):
    width, height = words[at], words[at + 1]
    print(f"{width}x{height}")
    at += 2 + width * height
