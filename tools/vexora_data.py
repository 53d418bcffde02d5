"""The data set as the program reads it, for the Python scripts that check the program
against it: the browser test, the screen-reader walks.

    read_data_set(reader, folder)  the country list's names and the flag descriptions,
                                   or DataProblem where the program refuses the list
    reader_beside(program)         the reader built beside the program
    languages(top[, cmake])        the languages of cmake/DataSet.cmake, English first
    language_folder(data, code, languages)  where a language's data set is
    translations(ts_file)          a .ts file's texts: {source: translation}

The reader is a command of the build (tests/vexora_dataset.cpp, vexora_dataset) that
prints what the program's data layer reads from each folder, so that the data set's
rules are written once, in src/data/. Under the browser build it runs in Node.
"""
import json
import os
import subprocess
import xml.etree.ElementTree as ET
from typing import NamedTuple

READER = "vexora_dataset"


class DataProblem(Exception):
    """A list the program refuses."""


class DataSet(NamedTuple):
    names: list  # the ten names, in the list's order
    descriptions: dict  # {name: description}


def reader_beside(program):
    """The reader the build makes beside the program."""
    return os.path.join(os.path.dirname(os.path.abspath(program)), READER)


def program_reads(reader, folders):
    """What the data layer reads from each folder: {"names": [...] or None, "problem":
    why the list is refused, "descriptions": {...}}, one a folder."""
    out = subprocess.run([reader, *folders], capture_output=True, check=True).stdout
    read = [json.loads(line) for line in out.decode("utf-8").splitlines()]
    if len(read) != len(folders):
        raise RuntimeError(f"{reader} read {len(read)} of {len(folders)} folders")
    return read


def read_data_set(reader, folder):
    """The data set in folder, as the program reads it; DataProblem where the program
    would refuse its list."""
    read = program_reads(reader, [folder])[0]
    if read["names"] is None:
        raise DataProblem(read["problem"])
    return DataSet(read["names"], read["descriptions"])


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
