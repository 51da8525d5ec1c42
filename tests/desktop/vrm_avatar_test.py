"""VRM avatars in the desktop program on a real X desktop (Xvfb, openbox, xcompmgr): a VRM 1.0 and a VRM
0.x avatar, written by the test fixtures, import through the panel by their .vrm names (the GTK file
chooser, the preview, the save) and stand in the display case facing the user with lowered arms; they
blink, their hair sways after the window is dragged and settles, and their eyes turn toward the pointer
placed left and then right of the window. Judged from screenshots of the window.
Usage: vrm_avatar_test.py <path of lumora3d> <path of node>"""

import os

from figure_pictures import PICTURE_WAIT, ImportedFiguresTest, drawn, run_tests
from x_session import wait_until

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "vrm_fixtures.mjs")


# The fixture avatar's colours as drawn: dark violet pupils (lashes are dark red, outlines grey, and outlines
# blended with the blue desktop are far greener than violet) and pink hair.
def is_pupil(r, g, b):
    return b > r + 20 and g <= r + 5 and r + g + b < 260


def is_hair(r, g, b):
    return r > 170 and r - g > 60 and b > g + 20


def points_where(picture, test):
    width, _, data = picture
    return [(index // 3 % width, index // 3 // width) for index in range(0, len(data), 3)
            if test(data[index], data[index + 1], data[index + 2])]


def mean_x(points):
    return sum(x for x, _ in points) / len(points) if points else None


def drawn_box(picture):
    width = picture[0]
    points = [(index % width, index // width) for index, is_drawn in enumerate(drawn(picture)) if is_drawn]
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


class VrmAvatarTest(ImportedFiguresTest):
    def open_pupils(self, least):
        """A picture with at least `least` pupil pixels (eyes open), and those pixels."""
        def open_eyes():
            shot = self.panel.picture()
            pupils = points_where(shot, is_pupil)
            return (shot, pupils) if len(pupils) >= least else None
        return wait_until(open_eyes, timeout=PICTURE_WAIT, interval=0.1, what="open eyes")

    def check_stands_facing_with_lowered_arms(self, picture):
        pupils = points_where(picture, is_pupil)
        self.assertGreater(len(pupils), 30, "no eyes seen: the avatar does not face the user")
        left, top, right, bottom = drawn_box(picture)
        # In a T-pose the arms span about as wide as the chibi is tall; lowered, the head is the widest part.
        self.assertLess((right - left) / (bottom - top), 0.75, "the arms stand out: still in a T-pose")
        return len(pupils)

    def check_blinks(self, open_count):
        wait_until(lambda: len(points_where(self.panel.picture(), is_pupil)) < open_count * 0.3,
                   timeout=PICTURE_WAIT, interval=0.02, what="the eyes to close in a blink")
        self.open_pupils(open_count * 0.8)

    def check_hair_sways_after_a_drag(self):
        geometry = self.panel.display
        # Held where the display case's other drag tests hold it, by its bare top-left part.
        self.session.drag((geometry["x"] + 60, geometry["y"] + 60), (-260, 0))
        moved = wait_until(lambda: (lambda now: now if now["x"] != geometry["x"] else None)(self.session.geometry(self.window)),
                           what="the window to move with the drag")
        self.panel.display = moved
        hair_then = set(points_where(self.panel.picture(), is_hair))
        def swaying():
            nonlocal hair_then
            hair_now = set(points_where(self.panel.picture(), is_hair))
            changed = len(hair_now ^ hair_then)
            hair_then = hair_now
            return changed > 40
        wait_until(swaying, timeout=5, interval=0.05, what="the hair to swing after the drag")
        previous = None
        def settled():
            nonlocal previous
            shot = self.panel.picture()
            still = previous is not None and len(set(points_where(shot, is_hair)) ^ set(points_where(previous, is_hair))) < 12
            previous = shot
            return still
        wait_until(settled, timeout=PICTURE_WAIT, interval=0.3, what="the hair to settle")

    def pupils_when_pointer_at(self, x, y):
        self.session.run("xdotool", "mousemove", "--sync", str(x), str(y))
        readings = []
        def steady():
            # Two readings in a row within a pixel: the eyes have turned (a blink gives no reading).
            centre = mean_x(points_where(self.panel.picture(), is_pupil))
            if centre is None:
                return None
            readings.append(centre)
            return centre if len(readings) > 2 and abs(readings[-1] - readings[-2]) < 0.5 else None
        return wait_until(steady, timeout=PICTURE_WAIT, interval=0.2, what="the eyes to settle on the pointer")

    def check_eyes_follow_the_pointer(self):
        geometry = self.panel.display
        eye_level = geometry["y"] + geometry["height"] // 3
        towards_left = self.pupils_when_pointer_at(max(0, geometry["x"] - 500), eye_level)
        towards_right = self.pupils_when_pointer_at(min(self.session.width - 1, geometry["x"] + geometry["width"] + 500),
                                                    eye_level)
        self.assertGreater(towards_right - towards_left, 1.5, "the eyes did not turn from left to right")

    def import_and_watch(self, kind):
        default = self.panel.picture_when()
        source = self.write_fixture(FIXTURES, kind, f"{kind}.vrm")
        shown = self.panel.show(self.panel.import_figure(source, kind), unlike=default)
        self.panel.keep_screenshot(f"vrm-{kind}")
        open_count = self.check_stands_facing_with_lowered_arms(shown)
        self.check_blinks(open_count)
        self.check_eyes_follow_the_pointer()
        self.check_hair_sways_after_a_drag()
        self.panel.keep_screenshot(f"vrm-{kind}-after-drag")

    def test_a_vrm_1_avatar_imports_through_the_panel_and_comes_alive(self):
        self.import_and_watch("vrm1")

    def test_a_vrm_0_avatar_imports_through_the_panel_and_comes_alive(self):
        self.import_and_watch("vrm0")


if __name__ == "__main__":
    run_tests()
