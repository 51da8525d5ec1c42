"""A small SVG text writer: elements become strings with a fixed attribute order and compact numbers,
so the same drawing always gives the same bytes."""
from xml.sax.saxutils import escape, quoteattr


def num(value):
    """Two decimals at most, no trailing zeros, never "-0"."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _value(value):
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return num(value)
    return str(value)


def _flatten(children):
    for child in children:
        if isinstance(child, (list, tuple)):
            yield from _flatten(child)
        elif child:
            yield child


def element(tag, *children, text=None, **attrs):
    """attrs are written in the order given; a trailing '_' is dropped and '_' becomes '-' (stroke_width)."""
    attr_text = "".join(
        f" {name.rstrip('_').replace('_', '-')}={quoteattr(_value(value))}"
        for name, value in attrs.items()
        if value is not None
    )
    if text is not None:
        return f"<{tag}{attr_text}>{escape(text)}</{tag}>"
    body = list(_flatten(children))
    if not body:
        return f"<{tag}{attr_text}/>"
    inner = "\n".join("  " + line for child in body for line in child.split("\n"))
    return f"<{tag}{attr_text}>\n{inner}\n</{tag}>"


def path_data(*parts):
    """Path commands and coordinates in one flat list: path_data("M", 10, 20, "L", 30, 40)."""
    return " ".join(_value(part) for part in parts)


def points(*xy):
    """Moves to the first point and draws lines through the rest."""
    commands = []
    for index, (x, y) in enumerate(xy):
        commands += ["M" if index == 0 else "L", x, y]
    return path_data(*commands)


def group(*children, **attrs):
    return element("g", *children, **attrs)


def document(title, width, height, *children):
    svg = element(
        "svg",
        element("title", text=title, id="title"),
        *children,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
        role="img",
        aria_labelledby="title",
    )
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + svg + "\n"
