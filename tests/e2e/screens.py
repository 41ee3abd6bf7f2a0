"""Where things stand on the program's screens, in client-area pixels (twips / 15)."""


def centre(left, top, width, height):
    return ((left + width // 2) // 15, (top + height // 2) // 15)


def box(left, top, width, height):
    return (left // 15, top // 15, width // 15, height // 15)


TITLE_ARROW = centre(11040, 8520, 630, 615)

# The menu's controls lie inside Picture1 (120, 120 twips) and its 2-pixel border.
MENU_INSIDE = (8 + 2, 8 + 2)


def in_menu(x, y):
    return (MENU_INSIDE[0] + x, MENU_INSIDE[1] + y)


ACTIVITIES = {  # picture: (place in twips, caption label place in twips, caption)
    "Picture3": ((4960, 480, 3030, 1905), (360, 360, 2655, 420), "Lectoescritura"),
    "Picture4": ((5122, 4844, 2505, 1785), (360, 240, 3915, 900), "Figuras geométricas y colores"),
    "Picture5": ((8880, 240, 1500, 2070), (480, 360, 3075, 540), "Cuerpo humano"),
    "Picture6": ((7030, 2760, 3720, 1635), (240, 480, 3795, 540), "Tamaños y colores"),
    "Picture7": ((9240, 6499, 1875, 2610), (1080, 360, 1875, 540), "Sonidos"),
    "Picture8": ((1950, 1280, 1785, 1770), (480, 360, 3195, 540), "Matemáticas"),
    "Picture9": ((8190, 4860, 3570, 1110), (480, 240, 2475, 1020), "Secuencias temporales"),
    "Picture10": ((212, 5220, 3270, 1470), (600, 360, 2355, 945), "Ubicación espacial"),
    "Picture11": ((3650, 7050, 1860, 2205), (720, 480, 2475, 540), "¡A dibujar!"),
}


def activity_point(name):
    return in_menu(*centre(*ACTIVITIES[name][0]))


def caption_box(name):
    left, top, width, height = box(*ACTIVITIES[name][1])
    x, y = in_menu(left, top)
    return (x, y, width, height)


LIGHT_SWITCH = in_menu(*centre(240, 1680, 540, 765))
EXIT_SI = centre(1200, 1080, 735, 735)
EXIT_NO = centre(2400, 1080, 735, 735)

CAPTION_YELLOW = (255, 255, 192)
CAPTION_BLUE = (0, 0, 192)


def count_colour(window, area, colour, tolerance=40):
    """How many pixels of an area of a window are near a colour."""
    import desktop
    frame = desktop.Framebuffer()
    left, top = window.to_desktop(area[0], area[1])
    hits = 0
    for y in range(top, top + area[3]):
        for x in range(left, left + area[2]):
            pixel = frame.pixel(x, y)
            if all(abs(a - b) <= tolerance for a, b in zip(pixel, colour)):
                hits += 1
    return hits


# The sounds pages: both have the loudspeaker, the text box and "Corrección" at the same places.
SOUNDS_LOUDSPEAKER = centre(7920, 4320, 975, 765)
SOUNDS_TEXT1 = centre(6720, 5640, 2535, 735)
SOUNDS_CORRECCION = centre(9720, 5640, 1335, 615)
FORM11_FORWARD = centre(11160, 8400, 630, 615)
FORM12_BACK_TO_MENU = centre(600, 8520, 3615, 495)

# Counting: the six boxes, left to right, "Corrección" and the link.
COUNT_BOXES = [centre(left, 2760, 1335, 735) for left in (1680, 3120, 4560, 6000, 7440, 8880)]
COUNT_CORRECCION = centre(9240, 3840, 1335, 615)
FORM13_BACK_TO_MENU = centre(360, 8880, 3615, 495)

# Sizes and colours: the green candies (32 x 32, candidate order), the three jars' targets
# and the feedback label, over the jars picture's lavender ground.
GREEN_CANDIES = {name: box(left, top, 480, 480) for name, left, top in (
    ("Image8", 4080, 6000), ("Image9", 5160, 2880), ("Image10", 8880, 1920),
    ("Image11", 6480, 3840), ("Image13", 6600, 7920))}
LARGE_JAR = box(2040, 2040, 2295, 2295)
MEDIUM_JAR = box(8280, 4560, 1695, 1815)
SMALL_JAR = box(2400, 7080, 1335, 1215)
FORM14_FEEDBACK = box(4320, 1080, 6375, 615)
FORM14_BACK_TO_MENU = centre(960, 8880, 3615, 495)

# Shapes and colours: the blue triangles (51 x 43, candidate order), the box, the girl whose
# rectangle lies over the box's right edge, two other triangles and the feedback label.
BLUE_TRIANGLES = {name: box(left, top, 765, 645) for name, left, top in (
    ("Image8", 1680, 6720), ("Image9", 10200, 6000), ("Image10", 9600, 1680),
    ("Image11", 5400, 4920), ("Image13", 5880, 7200))}
OPEN_BOX = box(1560, 1680, 2985, 2865)
GIRL = box(4440, 1200, 2685, 3120)
PINK_TRIANGLE = box(8880, 7200, 1080, 930)
GREEN_TRIANGLE = box(6720, 5760, 1050, 885)
FORM15_FEEDBACK = box(4680, 8640, 6015, 615)
FORM15_BACK_TO_MENU = centre(360, 8760, 3615, 495)


def middle(area):
    left, top, width, height = area
    return (left + width // 2, top + height // 2)


def inside(area, x, y):
    left, top, width, height = area
    return left <= x < left + width and top <= y < top + height
