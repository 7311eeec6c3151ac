#!/usr/bin/env python3
"""Reads every page of a generated site as a browser would (html5lib) and
checks that no stored text brought an element or attribute of its own, that
every link is allowed and finds its target, and that every expected text
shows as it is stored. Usage: check_pages.py SITE_FOLDER TEXTS_FILE (one
expected text a line, UTF-8). Prints each fault; exits 1 on any, 2 when the
parser is missing."""
import os
import sys
import urllib.parse

try:
    import html5lib
except ImportError:
    print("python3-html5lib is not installed")
    sys.exit(2)

ELEMENTS = {"html", "head", "body", "meta", "title", "link", "style", "div", "table", "tbody", "tr", "td",
            "h1", "span", "a", "p", "img", "br", "b", "embed"}
ATTRIBUTES = {"http-equiv", "content", "name", "rel", "type", "href", "nof", "style", "topmargin", "leftmargin",
              "marginwidth", "marginheight", "align", "id", "bgcolor", "border", "cellspacing", "cellpadding",
              "width", "valign", "class", "height", "src", "vspace", "hspace", "alt", "target", "allowfullscreen",
              "embed"}
LINKS = {"a": "href", "img": "src", "link": "href", "embed": "src"}


def local(tag):
    return tag.split("}", 1)[-1]


def main():
    site, texts_file = sys.argv[1], sys.argv[2]
    with open(texts_file, encoding="utf-8") as f:
        expected = [line.rstrip("\n") for line in f if line.strip()]
    faults = []
    all_text = []
    pages = sorted(p for p in os.listdir(site) if p.endswith(".html"))
    if not pages:
        faults.append("no pages")
    for page in pages:
        with open(os.path.join(site, page), "rb") as f:
            doc = html5lib.parse(f.read(), treebuilder="etree", namespaceHTMLElements=False)
        for el in doc.iter():
            if not isinstance(el.tag, str):
                continue
            tag = local(el.tag)
            if tag not in ELEMENTS:
                faults.append(f"{page}: element <{tag}>")
            for attr, value in el.attrib.items():
                name = local(attr).lower()
                if name not in ATTRIBUTES or name.startswith("on"):
                    faults.append(f"{page}: attribute {name}={value!r} on <{tag}>")
            target = el.attrib.get(LINKS.get(tag, ""), None)
            if target is not None and target != "":
                url = urllib.parse.urlsplit(target)
                if url.scheme in ("http", "https", "mailto"):
                    pass
                elif url.scheme or url.netloc or target.startswith("/"):
                    faults.append(f"{page}: link {target!r}")
                else:
                    path = os.path.normpath(os.path.join(site, urllib.parse.unquote(url.path)))
                    if os.path.dirname(path) != os.path.normpath(site) or not os.path.isfile(path):
                        faults.append(f"{page}: link {target!r} finds no file of the site")
            all_text.append("".join(el.itertext()) if tag == "body" else "")
            for attr in ("content", "alt"):
                if attr in el.attrib:
                    all_text.append(el.attrib[attr])
            if tag == "title":
                all_text.append(el.text or "")
    joined = "\n".join(all_text)
    for text in expected:
        if text not in joined:
            faults.append(f"text not shown as stored: {text!r}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
