"""The data set's files as the program reads them (src/data/), for the Python scripts that
check the program against them: the browser test, the screen-reader walks.

    read_country_list(folder)     northamerica.txt: the ten names, or DataProblem
    read_flag_descriptions(folder)  flagdescriptions.txt: {name: description}
    languages(top[, cmake])       the languages of cmake/DataSet.cmake, English first
    language_folder(data, code, languages)  where a language's data set is
    translations(ts_file)         a .ts file's texts: {source: translation}

The readers follow src/data/CountryList.cpp and src/data/FlagDescriptions.cpp rule for
rule (commas as well as line breaks, double quotes, blanks, the byte bounds, UTF-8 or
else Windows-1252), so that a script never sees a list the program would not;
tests/data_reader_test.py holds them to what the program reads.
"""
import os
import subprocess
import unicodedata
import xml.etree.ElementTree as ET

COUNTRY_LIST_FILE = "northamerica.txt"
FLAG_DESCRIPTIONS_FILE = "flagdescriptions.txt"
MAX_BYTES = 64 * 1024  # neither file is read past this many bytes
NAME_COUNT = 10
BOM = b"\xef\xbb\xbf"


class DataProblem(Exception):
    """A file the program refuses."""


def _is_control(c):
    return ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F


def _is_space(c):
    """QChar::isSpace: the separators and the blank controls."""
    return c in "\t\n\v\f\r\x85" or unicodedata.category(c) in ("Zs", "Zl", "Zp")


def _trimmed(text):
    """QString::trimmed."""
    begin, end = 0, len(text)
    while begin < end and _is_space(text[begin]):
        begin += 1
    while end > begin and _is_space(text[end - 1]):
        end -= 1
    return text[begin:end]


def _windows_1252(raw):
    # Python's codec refuses the five codes Windows-1252 leaves undefined; the program
    # takes them as the C1 control of the same number, which the name checks refuse.
    return "".join(bytes([b]).decode("cp1252") if 0x80 <= b <= 0x9F and
                   b not in (0x81, 0x8D, 0x8F, 0x90, 0x9D) else chr(b) for b in raw)


def _name_problem(item, name):
    if "\0" in name:
        return f"item {item} contains a NUL character"
    if any(_is_control(c) for c in name):
        return f"item {item} contains a control character"
    if not _trimmed(name):
        return f"item {item} is empty"
    if "/" in name or "\\" in name:
        return f"item {item} contains a slash or backslash"
    if name in (".", ".."):
        return f"item {item} names a folder"
    return None


def parse_country_list(data):
    """The ten names in a list file's bytes: separated by commas or line breaks (CR, LF
    or CRLF), blanks (space, tab) around each left out, a name in double quotes taken
    whole. What follows the tenth name is never read. Raises DataProblem where the
    program refuses the list."""
    whole = len(data) <= MAX_BYTES
    data = data[:MAX_BYTES]
    too_long = "its first 64 KiB do not hold ten complete names"
    pos = 3 if data.startswith(BOM) else 0
    start, end = pos, len(data)
    items = []  # (begin, end) of each item's text in the bytes
    after_comma = False
    while len(items) < NAME_COUNT:
        while pos < end and data[pos] in b" \t":
            pos += 1
        if pos == end:
            if not whole:
                raise DataProblem(too_long)
            if after_comma:
                raise DataProblem(f"item {len(items) + 1} is empty")
            raise DataProblem(f"it holds only {len(items)} names; 10 are needed")
        if data[pos:pos + 1] == b'"':
            close = data.find(b'"', pos + 1)
            if close < 0:
                raise DataProblem(f"item {len(items) + 1} opens a double quote that is not "
                                  "closed")
            items.append((pos + 1, close))
            pos = close + 1
            while pos < end and data[pos] in b" \t":
                pos += 1
            if pos < end and data[pos] not in b",\r\n":
                raise DataProblem(f"item {len(items)} has text after its closing double "
                                  "quote")
        else:
            first = pos
            while pos < end and data[pos] not in b",\r\n":
                pos += 1
            last = pos
            while last > first and data[last - 1] in b" \t":
                last -= 1
            if first == last:
                raise DataProblem(f"item {len(items) + 1} is empty")
            items.append((first, last))
        if pos == end and not whole:
            raise DataProblem(too_long)
        if len(items) == NAME_COUNT:
            break
        after_comma = pos < end and data[pos:pos + 1] == b","
        if pos < end:
            if data[pos:pos + 2] == b"\r\n":
                pos += 1
            pos += 1
    try:
        data[start:items[-1][1]].decode("utf-8")
        decode = lambda raw: raw.decode("utf-8")  # noqa: E731
    except UnicodeDecodeError:
        decode = _windows_1252
    names = [decode(data[b:e]) for b, e in items]
    for i, name in enumerate(names):
        problem = _name_problem(i + 1, name)
        if problem:
            raise DataProblem(problem)
    for i, name in enumerate(names):
        if name in names[i + 1:]:
            raise DataProblem(f"the name {name!r} appears twice")
    return names


def _read_bounded(path):
    with open(path, "rb") as f:
        return f.read(MAX_BYTES + 1)


def read_country_list(folder):
    """The ten names of northamerica.txt in folder; DataProblem where the program would
    refuse the file or cannot read it."""
    path = os.path.join(folder, COUNTRY_LIST_FILE)
    try:
        if os.path.isdir(path):
            raise DataProblem("it is a folder, not a file")
        return parse_country_list(_read_bounded(path))
    except (DataProblem, OSError) as e:
        raise DataProblem(f"{path}: {e}") from None


def _simplified_keeping_no_break_spaces(text):
    out, blank = [], False
    for c in _trimmed(text):
        if _is_space(c) and c not in "\u00a0\u202f":
            blank = True
            continue
        if blank:
            out.append(" ")
        blank = False
        out.append(c)
    return "".join(out)


def parse_flag_descriptions(data):
    """Descriptions by name from the file's bytes: one flag a line, the name, "=", the
    description. Blank lines, lines starting with "#", lines without "=" or with nothing
    on one side of it, and lines that are not UTF-8 describe nothing; the first line for
    a name wins. Controls become blanks, runs of blanks one; no-break spaces stay."""
    whole = len(data) <= MAX_BYTES
    data = data[:MAX_BYTES]
    if data.startswith(BOM):
        data = data[3:]
    descriptions = {}
    pos = 0
    while pos < len(data):
        end = data.find(b"\n", pos)
        if end < 0:
            if not whole:
                break  # a line cut by the bound is not a line the file holds
            end = len(data)
        raw = data[pos:end]
        pos = end + 1
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError:
            continue
        line = _trimmed("".join(" " if _is_control(c) else c for c in line))
        if not line or line.startswith("#") or "=" not in line:
            continue
        name, text = line.split("=", 1)
        name, text = _trimmed(name), _simplified_keeping_no_break_spaces(text)
        if name and text and name not in descriptions:
            descriptions[name] = text
    return descriptions


def read_flag_descriptions(folder):
    """flagdescriptions.txt in folder; none when it is missing or cannot be read, as a
    flag without a description still teaches by its picture."""
    try:
        return parse_flag_descriptions(
            _read_bounded(os.path.join(folder, FLAG_DESCRIPTIONS_FILE)))
    except OSError:
        return {}


def languages(top, cmake="cmake"):
    """The languages as cmake/DataSet.cmake lists them, English first."""
    return subprocess.run([cmake, "-P", os.path.join(top, "cmake", "DataSet.cmake")],
                          capture_output=True, text=True, check=True).stdout.split()


def language_folder(data, code, all_languages):
    """A language's data set: the data folder itself for the first, else its sub-folder."""
    return data if code == all_languages[0] else os.path.join(data, code)


def _ts_text(element):
    # Linguist writes a carriage return as a <byte value="xd"/> element inside the text.
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def translations(ts_file):
    """The translated texts of a Linguist file, by their source text."""
    table = {}
    for message in ET.parse(ts_file).getroot().iter("message"):
        source, translation = message.find("source"), message.find("translation")
        if source is not None and translation is not None and _ts_text(translation):
            table[_ts_text(source)] = _ts_text(translation)
    return table
