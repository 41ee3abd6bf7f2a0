"""Which cue sounds where, on the real desktop: one run through the program that sets off each
of the seven cues in turn, each heard to its end before the next, from the sound server's
monitor; every sound heard is told apart against the cue files beside the program, and must
be the cue its place plays, heard whole."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
import hearing  # noqa: E402
import screens  # noqa: E402

ORLENDA = "Velurio- Orlenda"
SOUNDS = "Velurio- Sonidos"


class Cues(unittest.TestCase):
    def setUp(self):
        desktop.need_desktop(self)
        self.cues = hearing.Cues(os.path.dirname(desktop.PROGRAM), desktop.CUE_NAMES)

    def test_each_cue_sounds_whole_where_it_is_played(self):
        listener = hearing.Listener()
        self.addCleanup(listener.stop)
        program = desktop.Program()
        self.addCleanup(program.stop)
        played = []

        def hear(where, cue):
            listener.wait_for_sound(where)
            played.append((where, cue))

        title = program.window(ORLENDA)
        hear("the title screen at start", "comienzo.wav")  # the arrow would cut it off
        title.click(*screens.TITLE_ARROW)

        self.menu(program).click(*screens.activity_point("Picture7"))
        drum_page = program.window(SOUNDS)
        drum_page.click(*screens.SOUNDS_LOUDSPEAKER)
        hear("the loudspeaker of the drum page", "tambores.wav")
        drum_page.click(*screens.FORM11_FORWARD)
        elephant_page = program.window_at(SOUNDS, (103, 91))
        elephant_page.click(*screens.SOUNDS_LOUDSPEAKER)
        hear("the loudspeaker of the elephant page", "elefante.wav")
        elephant_page.click(*screens.FORM12_BACK_TO_MENU)

        self.menu(program).click(*screens.activity_point("Picture8"))
        counting = program.window("Velurio- Matemáticas")
        for place, count in zip(screens.COUNT_BOXES, "652437"):  # the spools are six, not seven
            counting.click(*place)
            desktop.type_text(count)
        counting.click(*screens.COUNT_CORRECCION)
        hear("a wrong count", "wah.wav")
        counting.click(*screens.COUNT_BOXES[5])
        desktop.key("End")
        desktop.key("BackSpace")
        desktop.type_text("6")
        counting.click(*screens.COUNT_CORRECCION)
        program.close_praise("Matemáticas")
        hear("all six counts right", "OKAY!.wav")
        counting.click(*screens.FORM13_BACK_TO_MENU)

        self.menu(program).click(*screens.activity_point("Picture6"))
        sizes = program.window("Velurio- Tamaños y colores")
        for candy in screens.GREEN_CANDIES.values():
            sizes.drag(screens.middle(candy), screens.middle(screens.MEDIUM_JAR))
        program.close_praise("Tamaños y colores")
        hear("the last green candy put away", "fx 90.wav")
        sizes.click(*screens.FORM14_BACK_TO_MENU)

        self.menu(program).click(*screens.LIGHT_SWITCH)
        program.window("Sorvaldo- Salida").click(*screens.EXIT_SI)
        hear('"Sí" of the exit confirmation', "adios.wav")
        self.assertEqual(program.wait_exit(5), 0)

        heard = hearing.sounds(listener.frames())
        self.assertEqual(len(heard), len(played), "one sound for each cue played; heard %s, recorded in %s" % (
            [self.cues.matches(sound)[0][0] for sound in heard], listener.path))
        for (where, expected), sound in zip(played, heard):
            with self.subTest(where):
                (closest, match), (second, other) = self.cues.matches(sound)[:2]
                self.assertEqual(closest, expected, "%s: heard %s (%.1f dB off), not %s" % (
                    where, closest, match.distance, expected))
                self.assertLess(match.distance, 3.0, "%s: %s, but %.1f dB off" % (where, expected, match.distance))
                self.assertGreater(other.distance, match.distance + 3.0, "%s: %s as near (%.1f dB) as %s (%.1f dB)" % (
                    where, second, other.distance, expected, match.distance))
                self.assertTrue(match.heard_whole(), "%s: %s cut off at %.2f s of %.2f s; recorded in %s" % (
                    where, expected, match.cut_at() or 0.0, match.seconds, listener.path))

    @staticmethod
    def menu(program):
        return program.window_at(ORLENDA, (109, 82))


if __name__ == "__main__":
    unittest.main()
