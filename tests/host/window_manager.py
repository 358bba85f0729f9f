"""Just enough of a window manager to give windows a frame. Installing a real one could change the user's desktop."""

import contextlib
import multiprocessing

from Xlib import X, Xatom
from Xlib.display import Display

from program import PATIENCE

FRAME = (2, 2, 40, 4)  # Left, right, top, bottom. It takes room, but is not drawn.


def manage(display, ready):
    server = Display(display)
    server.screen().root.change_attributes(event_mask=X.SubstructureRedirectMask)
    server.sync()
    ready.set()

    def place(window, x, y):
        """A program says where the corner of the frame goes."""
        window.configure(x=x + FRAME[0], y=y + FRAME[2])

    while True:
        event = server.next_event()
        if event.type == X.MapRequest:
            event.window.change_property(server.get_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, FRAME)
            asked = event.window.get_geometry()
            place(event.window, asked.x, max(asked.y, 0))
            event.window.map()
        elif event.type == X.ConfigureRequest:
            event.window.configure(width=event.width, height=event.height)
            if event.value_mask & (X.CWX | X.CWY):
                place(event.window, event.x, event.y)


@contextlib.contextmanager
def window_manager(display):
    ready = multiprocessing.Event()
    process = multiprocessing.Process(target=manage, args=(display, ready))
    process.start()
    try:
        assert ready.wait(PATIENCE), "the window manager did not start"
        yield
    finally:
        process.kill()
        process.join()
