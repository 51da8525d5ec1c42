"""Users' compressed models in the desktop program on a real X desktop (Xvfb, openbox, xcompmgr): Draco and
meshopt copies of a figure, copies with KTX2, WebP and AVIF textures, and a skinned Draco model with a clip,
each written by the registry's glTF tools, go through the import wizard (its file choice in the GTK file
chooser, its live preview, its save) and the display case draws them, judged from screenshots of its
window; the skinned one moves while its clip plays.
Usage: compressed_models_test.py <path of lumora3d> <path of node>"""

import os

from figure_pictures import PICTURE_WAIT, ImportedFiguresTest, difference, drawn, run_tests
from x_session import wait_until

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "model_fixtures.mjs")


def top_centre(picture):
    """The mean column of the drawn pixels in the top quarter of the drawing."""
    width = picture[0]
    points = [(index % width, index // width) for index, is_drawn in enumerate(drawn(picture)) if is_drawn]
    top = min(y for _, y in points)
    bottom = max(y for _, y in points)
    upper = [x for x, y in points if y <= top + (bottom - top) / 4]
    return sum(upper) / len(upper)


class CompressedModelsTest(ImportedFiguresTest):
    def import_figure(self, kind):
        """Writes the fixture of `kind` and imports it through the wizard; the new figure's id."""
        return self.panel.import_figure(self.write_fixture(FIXTURES, kind, f"{kind}.glb"), kind)

    def show(self, record_id, unlike, settled=True):
        return self.panel.show(record_id, unlike, settled)

    def keep_screenshot(self, name):
        self.panel.keep_screenshot(f"compressed-{name}")

    def test_compressed_models_import_through_the_panel_and_draw_in_the_display_case(self):
        default = self.panel.picture_when()
        draco = self.show(self.import_figure("draco"), unlike=default)
        self.keep_screenshot("draco")

        # The skinned column sways with its clip: the top of its drawing moves from side to side.
        skinned_id = self.import_figure("skinned")
        skinned = self.show(skinned_id, unlike=draco, settled=False)
        first = top_centre(skinned)
        wait_until(lambda: abs(top_centre(self.panel.picture()) - first) > 12, timeout=PICTURE_WAIT,
                   interval=0.3, what="the column's top to swing with its clip")
        self.keep_screenshot("skinned")

        # The Draco copy keeps the figure's PNG textures and the texture copies its geometry: drawn alike,
        # each has decoded what it changed (textures lost leave a third of the figure another colour). The
        # column is shown between two, so that each picture is the new figure's.
        for kind in ("ktx2", "webp", "avif", "meshopt"):
            with self.subTest(kind=kind):
                shot = self.show(self.import_figure(kind), unlike=skinned)
                self.keep_screenshot(kind)
                self.assertLess(difference(draco, shot), 0.2, f"the {kind} copy draws unlike the Draco copy")
                skinned = self.show(skinned_id, unlike=shot, settled=False)


if __name__ == "__main__":
    run_tests()
