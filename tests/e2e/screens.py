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
