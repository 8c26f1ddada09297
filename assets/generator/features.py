"""The feature panel: three products side by side, each a heading over a bullet list."""

from PIL import ImageDraw

from .products import GREY_TEXT, HEADING_GREEN, MOBILE_FEATURE, PRODUCTS, SLOGAN
from .shapes import soft_mask
from .texture import textured
from .typeface import BOLD_CONDENSED, REGULAR, draw_text, font, ink_box, text_width

SIZE = (779, 424)
COLUMNS = ((9, 216), (286, 477), (563, 769))  # left and right edge of each column
HEADING_TOP, HEADING_BOTTOM = 12, 36
FIRST_LINE_TOP = 62
LINE_PITCH = 24
LINES_PER_COLUMN = 15
TEXT_INDENT = 15  # from the bullet's left edge to the text
BULLET_SIZE = (6, 7)

# Each item is the list of its lines, broken by hand so every column keeps to 15 lines.
ITEMS = (
    (
        [f"{PRODUCTS[0]} {MOBILE_FEATURE} for your phone"],
        ["Tasks, notes and deadlines"],
        ["Timesheets with a single click"],
        ["Reminders by e-mail, text", "message or desktop alert"],
        ["Drag-and-drop week planner"],
        ["Project budgets at a glance"],
        ["Charts and printable reports"],
        ["Shared calendars keep the", "whole team up to date"],
        ["Imports from Outlook, Excel", "and most CSV files"],
        ["Backup to the cloud or USB"],
        [f"{SLOGAN}: your week", "planned in minutes"],
    ),
    (
        ["Invoices and quotes in a flash"],
        ["Customer and supplier lists"],
        ["Recurring invoices"],
        ["Friendly payment reminders"],
        ["Any currency, any tax rate"],
        ["Your logo on every document"],
        ["PDF export straight to e-mail"],
        ["Bank statement import"],
        ["Income and expense charts"],
        ["Stock lists and price groups"],
        [f"Bills the hours from {PRODUCTS[0]}"],
        ["Several users and rights"],
        ["Reports for your accountant"],
        ["Password-protected files"],
        ["Free updates for a whole year"],
    ),
    (
        ["Scan, file and find every", "document in your office"],
        ["Full-text search across PDF,", "Word and Excel files and", "your e-mail archive"],
        ["Filing rules that work for you:", f"{PRODUCTS[2]} reads the sender,",
         "date and amount of each", "invoice and puts it in the",
         "right folder, so nobody has", "to sort paper again. Ever.",
         f"{SLOGAN}, not harder"],
        ["Full version history"],
        ["Encrypted storage"],
        [f"Works together with {PRODUCTS[1]}"],
    ),
)

TEXT_SIZE = 13
HEADING_SIZE = 34  # the tall letters fill the heading rows


def _bullet_mask():
    """A round dot with smooth edges."""
    w, h = BULLET_SIZE
    return soft_mask(BULLET_SIZE, lambda draw, s: draw.ellipse((0, 0, w * s - 1, h * s - 1),
                                                               fill=255))


def _draw_heading(draw, column, name):
    left, right = column
    typeface = font(BOLD_CONDENSED, HEADING_SIZE)
    x = left + (right - left + 1 - text_width(typeface, name)) // 2
    draw_text(draw, x, HEADING_TOP, name, typeface, HEADING_GREEN, reference="Zlb")


def _draw_list(picture, draw, column, items):
    """Bullets at the column's left edge, text beside them; wrapped lines keep the indent."""
    left, right = column
    typeface = font(REGULAR, TEXT_SIZE)
    x_height_top = ink_box(typeface, "x")[1] - ink_box(typeface, "H")[1]
    x_height = ink_box(typeface, "x")[3] - ink_box(typeface, "x")[1] + 1
    bullet = _bullet_mask()
    line = 0
    for item in items:
        top = FIRST_LINE_TOP + line * LINE_PITCH
        bullet_top = top + x_height_top + (x_height - BULLET_SIZE[1]) // 2
        picture.paste(GREY_TEXT, (left, bullet_top), bullet)
        for text in item:
            last_column = draw_text(draw, left + TEXT_INDENT, FIRST_LINE_TOP + line * LINE_PITCH,
                                    text, typeface, GREY_TEXT, reference="H")
            assert last_column <= right, f"{text!r} runs past its column"
            line += 1
    assert line == LINES_PER_COLUMN, f"{line} lines in the column at {left}"


def draw():
    picture = textured(*SIZE)
    draw = ImageDraw.Draw(picture)
    for column, name, items in zip(COLUMNS, PRODUCTS, ITEMS):
        _draw_heading(draw, column, name)
        _draw_list(picture, draw, column, items)
    return picture
