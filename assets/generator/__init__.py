"""Drawing and file writing for the pictures that Mirelta carries inside itself."""
