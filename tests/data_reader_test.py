#!/usr/bin/env python3
"""The scripts read the data set through the program's own reader (tools/vexora_data.py
running vexora_dataset), and get what the data set's rules say.

    data_reader_test.py READER PROGRAM SOURCE_TOP CMAKE

READER is tests/vexora_dataset.cpp built, the data layer reading each folder it is
given; the walks find it beside PROGRAM. Each language's shipped data set, and small
folders written here with commas, quotes, odd blanks and faults, are read through it:
the names, or the refusal and why, and the descriptions must come through whole, as the
scripts choose their answers by them.
"""
import os
import sys
import tempfile
import unittest

READER, PROGRAM, TOP, CMAKE = sys.argv[1:5]
sys.path.insert(0, os.path.join(TOP, "tools"))
import vexora_data  # noqa: E402

COUNTRY_LIST_FILE = "northamerica.txt"
FLAG_DESCRIPTIONS_FILE = "flagdescriptions.txt"
TEN = ["Belize", "Canada", "Costa Rica", "El Salvador", "Guatemala", "Honduras", "Mexico",
       "Nicaragua", "Panama", "United States"]
GOOD_LIST = ("\n".join(TEN) + "\n").encode()

# name: (northamerica.txt, flagdescriptions.txt or None for no file, the names or, for a
# refused list, words of the reason, the descriptions or None for none)
CASES = {
    "commas and line breaks mixed, blanks around names":
        (b"Belize, Canada ,\tCosta Rica\r\nEl Salvador,Guatemala\rHonduras\n"
         b"  Mexico  ,Nicaragua,Panama,United States\n", None, TEN, None),
    "quoted names keep their commas":
        (b'"Saint Kitts, Nevis" , "Trinidad, Tobago",' + b",".join(
            n.encode() for n in TEN[2:]), None,
         ["Saint Kitts, Nevis", "Trinidad, Tobago"] + TEN[2:], None),
    "a quote inside a name is a letter": (
        b'Co"te,' + b",".join(n.encode() for n in TEN[1:]), None, ['Co"te'] + TEN[1:], None),
    "a byte-order mark and what follows the tenth name":
        (b"\xef\xbb\xbf" + b",".join(n.encode() for n in TEN) + b",,\n\n/x\"", None, TEN,
         None),
    "eleven names: the first ten":
        (b",".join(n.encode() for n in TEN + ["Cuba"]), None, TEN, None),
    "Windows-1252": (b"M\xe9xico\n" + GOOD_LIST[len(b"Belize\n"):], None,
                     ["M\u00e9xico"] + TEN[1:], None),
    "no-break spaces around a name stay":
        (b"\xc2\xa0Belize\xc2\xa0\n" + GOOD_LIST[len(b"Belize\n"):], None,
         ["\u00a0Belize\u00a0"] + TEN[1:], None),
    "a blank line between names": (GOOD_LIST.replace(b"Canada\n", b"Canada\n\n"), None,
                                   "item 3 is empty", None),
    "a comma then a line break": (GOOD_LIST.replace(b"Canada\n", b"Canada,\n"), None,
                                  "item 3 is empty", None),
    "nine names": (GOOD_LIST.replace(b"Panama\n", b""), None, "only 9 names", None),
    "nine names and a comma": (GOOD_LIST.replace(b"Panama\nUnited States\n", b"Panama,"),
                               None, "item 10 is empty", None),
    "a name twice": (GOOD_LIST.replace(b"Canada", b"Belize"), None, '"Belize"', None),
    "a slash": (GOOD_LIST.replace(b"Canada", b"Can/ada"), None, "slash", None),
    "a folder's name": (GOOD_LIST.replace(b"Canada", b".."), None, '"..', None),
    "a quote never closed": (b'"Belize,' + GOOD_LIST[7:], None, "never closed", None),
    "text after a closing quote": (b'"Belize" x\n' + GOOD_LIST[7:], None,
                                   "after its closing double quote", None),
    "a name of no-break spaces": (GOOD_LIST.replace(b"Canada", b"\xc2\xa0\xc2\xa0"), None,
                                  "item 2 is empty", None),
    "a control character": (GOOD_LIST.replace(b"Canada", b"Can\x01ada"), None,
                            "control character (code 1)", None),
    "a Windows-1252 code it leaves undefined":
        (GOOD_LIST.replace(b"Canada", b"Can\x81ada"), None, "code 129", None),
    "ten names and then far more than the bound": (GOOD_LIST + b"x" * 70000, None, TEN, None),
    "no ten names within the bound":
        (b"Belize\n" + b"y" * 70000 + b"\n" + GOOD_LIST[7:], None, "64 KiB", None),
    "descriptions: blanks, notes, faults and the first line for a name":
        (GOOD_LIST,
         b"\xef\xbb\xbf# a note = not a line\n"
         b"  Belize  =  Blue\t\tand   red \r\n"
         b"\n"
         b"Belize = a second line for Belize\n"
         b"Canada\n"
         b" = nothing on the left\n"
         b"Costa Rica =   \n"
         b"El Salvador = Blue,\x01white\x1f blue\n"
         b"Guatemala = \xff not UTF-8\n"
         b"Honduras = Bleu\xc2\xa0: blanc\xe2\x80\xaf!  \xc2\xa0end\xc2\xa0\n"
         b"Mexico==Green = white\n"
         b"Nicaragua = Ends without a line break",
         TEN,
         {"Belize": "Blue and red", "El Salvador": "Blue, white blue",
          "Honduras": "Bleu\u00a0: blanc\u202f! \u00a0end", "Mexico": "=Green = white",
          "Nicaragua": "Ends without a line break"}),
    "descriptions: a last line cut by the bound":
        (GOOD_LIST, b"Belize = Blue.\n" + b"Canada = " + b"r" * 70000, TEN, {"Belize": "Blue."}),
    "descriptions: none": (GOOD_LIST, None, TEN, {}),
}


def write_folder(folder, names_file, descriptions_file):
    os.mkdir(folder)
    with open(os.path.join(folder, COUNTRY_LIST_FILE), "wb") as f:
        f.write(names_file)
    if descriptions_file is not None:
        with open(os.path.join(folder, FLAG_DESCRIPTIONS_FILE), "wb") as f:
            f.write(descriptions_file)


class DataReader(unittest.TestCase):
    def test_found_beside_the_program(self):
        self.assertEqual(vexora_data.reader_beside(PROGRAM), os.path.abspath(READER))

    def test_shipped_data_sets(self):
        data = os.path.join(TOP, "data")
        languages = vexora_data.languages(TOP, CMAKE)
        self.assertEqual(languages[0], "en")
        for code in languages:
            with self.subTest(language=code):
                read = vexora_data.read_data_set(
                    READER, vexora_data.language_folder(data, code, languages))
                self.assertEqual(len(read.names), 10)
                self.assertEqual(len(set(read.names)), 10)
                self.assertEqual(sorted(read.descriptions), sorted(read.names))
                self.assertTrue(all(read.descriptions.values()))

    def test_fixtures(self):
        with tempfile.TemporaryDirectory(prefix="vexora-data-reader-") as temp:
            folders = [os.path.join(temp, str(i)) for i in range(len(CASES))]
            for folder, (names_file, descriptions_file, _, _) in zip(folders, CASES.values()):
                write_folder(folder, names_file, descriptions_file)
            # All in one run, as the walks read every language at once.
            everything = vexora_data.program_reads(READER, folders)
            for (case, (_, _, expected, descriptions)), folder, read in zip(
                    CASES.items(), folders, everything):
                with self.subTest(case=case):
                    self.assertEqual(read["descriptions"], descriptions or {})
                    if isinstance(expected, list):
                        self.assertEqual(read["names"], expected)
                        self.assertEqual(vexora_data.read_data_set(READER, folder),
                                         (expected, descriptions or {}))
                        continue
                    self.assertIsNone(read["names"])
                    with self.assertRaises(vexora_data.DataProblem) as refused:
                        vexora_data.read_data_set(READER, folder)
                    self.assertIn(os.path.join(folder, COUNTRY_LIST_FILE), str(refused.exception))
                    self.assertIn(expected, str(refused.exception))

    def test_missing_list_is_refused(self):
        with tempfile.TemporaryDirectory(prefix="vexora-data-reader-") as temp:
            with self.assertRaises(vexora_data.DataProblem) as refused:
                vexora_data.read_data_set(READER, temp)
            self.assertIn(COUNTRY_LIST_FILE, str(refused.exception))
            self.assertEqual(vexora_data.program_reads(READER, [temp])[0]["descriptions"], {})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
