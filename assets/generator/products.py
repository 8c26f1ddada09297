"""The vendor's words that several pictures share."""

VENDOR = "Quorvell"
SLOGAN = "Work smarter"
PRODUCTS = ("Zurbel", "Calvenor", "Temor Vask")
# The first product's mobile edition: the feature panel's first item and the promotion name it.
MOBILE_FEATURE = "Anywhere"

# Colours of the vendor's page.
GREY_TEXT = (136, 136, 136)
LINK_GREEN = (102, 155, 2)
HEADING_GREEN = (165, 193, 0)
VENDOR_BLUE = (51, 51, 153)
VENDOR_ORANGE = (236, 113, 19)
