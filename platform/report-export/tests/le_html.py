# Prints the texts of an HTML file one per line, in document order, as
# Python's html.parser sees them (entities resolved); tags as "<tag>".
import sys
from html.parser import HTMLParser


class Texts(HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag in ("b", "script"):
            print(f"<{tag}>")

    def handle_data(self, data):
        if data.strip():
            print(data.strip())


with open(sys.argv[1], encoding="utf-8") as f:
    Texts(convert_charrefs=True).feed(f.read())
