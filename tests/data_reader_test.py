#!/usr/bin/env python3
"""The scripts' reader of the data set (tools/vexora_data.py) reads what the program reads.

    data_reader_test.py PROBE SOURCE_TOP CMAKE

PROBE is tests/data_reader_probe.cpp built: the program's data layer reading each folder
it is given. Each language's shipped data set, and small folders written here with
commas, quotes, odd blanks and faults, are read by both; the names (or the refusal) and
the descriptions must be the same. A few cases also say what the result is, so that the
two cannot agree on a wrong reading.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

PROBE, TOP, CMAKE = sys.argv[1:4]
sys.path.insert(0, os.path.join(TOP, "tools"))
import vexora_data  # noqa: E402

TEN = ["Belize", "Canada", "Costa Rica", "El Salvador", "Guatemala", "Honduras", "Mexico",
       "Nicaragua", "Panama", "United States"]
GOOD_LIST = ("\n".join(TEN) + "\n").encode()
GOOD_DESCRIPTIONS = b"Belize = Blue.\n"

# name: (northamerica.txt, flagdescriptions.txt or None for no file, the names or None
# for a refused list, the descriptions or None where only the comparison counts)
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
    "a blank line between names": (GOOD_LIST.replace(b"Canada\n", b"Canada\n\n"), None, None,
                                   None),
    "a comma then a line break": (GOOD_LIST.replace(b"Canada\n", b"Canada,\n"), None, None,
                                  None),
    "nine names": (GOOD_LIST.replace(b"Panama\n", b""), None, None, None),
    "nine names and a comma": (GOOD_LIST.replace(b"Panama\nUnited States\n", b"Panama,"),
                               None, None, None),
    "a name twice": (GOOD_LIST.replace(b"Canada", b"Belize"), None, None, None),
    "a slash": (GOOD_LIST.replace(b"Canada", b"Can/ada"), None, None, None),
    "a folder's name": (GOOD_LIST.replace(b"Canada", b".."), None, None, None),
    "a quote never closed": (b'"Belize,' + GOOD_LIST[7:], None, None, None),
    "text after a closing quote": (b'"Belize" x\n' + GOOD_LIST[7:], None, None, None),
    "a name of no-break spaces": (GOOD_LIST.replace(b"Canada", b"\xc2\xa0\xc2\xa0"), None,
                                  None, None),
    "a control character": (GOOD_LIST.replace(b"Canada", b"Can\x01ada"), None, None, None),
    "a Windows-1252 code it leaves undefined":
        (GOOD_LIST.replace(b"Canada", b"Can\x81ada"), None, None, None),
    "ten names and then far more than the bound": (GOOD_LIST + b"x" * 70000, None, TEN, None),
    "no ten names within the bound":
        (b"Belize\n" + b"y" * 70000 + b"\n" + GOOD_LIST[7:], None, None, None),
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


def program_reads(folders):
    out = subprocess.run([PROBE, *folders], capture_output=True, check=True).stdout
    return [json.loads(line) for line in out.decode("utf-8").splitlines()]


def scripts_read(folder):
    try:
        names = vexora_data.read_country_list(folder)
    except vexora_data.DataProblem:
        names = None
    return {"names": names, "descriptions": vexora_data.read_flag_descriptions(folder)}


class DataReader(unittest.TestCase):
    def test_shipped_data_sets(self):
        data = os.path.join(TOP, "data")
        languages = vexora_data.languages(TOP, CMAKE)
        folders = [vexora_data.language_folder(data, code, languages) for code in languages]
        for code, folder, program in zip(languages, folders, program_reads(folders)):
            with self.subTest(language=code):
                read = scripts_read(folder)
                self.assertEqual(read, program)
                self.assertEqual(len(read["names"]), 10)
                self.assertEqual(sorted(read["descriptions"]), sorted(read["names"]))

    def test_fixtures(self):
        with tempfile.TemporaryDirectory(prefix="vexora-data-reader-") as temp:
            folders = []
            for i, (names_file, descriptions_file, _, _) in enumerate(CASES.values()):
                folder = os.path.join(temp, str(i))
                os.mkdir(folder)
                with open(os.path.join(folder, vexora_data.COUNTRY_LIST_FILE), "wb") as f:
                    f.write(names_file)
                if descriptions_file is not None:
                    with open(os.path.join(folder, vexora_data.FLAG_DESCRIPTIONS_FILE),
                              "wb") as f:
                        f.write(descriptions_file)
                folders.append(folder)
            for (case, (_, _, names, descriptions)), folder, program in zip(
                    CASES.items(), folders, program_reads(folders)):
                with self.subTest(case=case):
                    read = scripts_read(folder)
                    self.assertEqual(read, program)
                    self.assertEqual(read["names"], names)
                    if descriptions is not None:
                        self.assertEqual(read["descriptions"], descriptions)

    def test_missing_list_is_refused(self):
        with tempfile.TemporaryDirectory(prefix="vexora-data-reader-") as temp:
            self.assertEqual(program_reads([temp]), [{"names": None, "descriptions": {}}])
            with self.assertRaises(vexora_data.DataProblem):
                vexora_data.read_country_list(temp)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
