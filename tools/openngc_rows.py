# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""OpenNGC's files read and checked, row by row: names, types, positions,
constellations and cross-references, for tools/make_catalogue.py."""

import csv
import re
from dataclasses import dataclass

from catalogue_words import CONSTELLATIONS

KNOWN_TYPES = {
    "*", "**", "*Ass", "OCl", "GCl", "Cl+N", "G", "GPair", "GTrpl", "GGroup",
    "PN", "HII", "DrkN", "EmN", "Neb", "RfN", "SNR", "Nova", "NonEx", "Dup",
    "Other",
}
REQUIRED_COLUMNS = ("Name", "Type", "RA", "Dec", "Const", "M", "NGC", "IC", "Common names")
HIGHEST_NUMBER = {"M": 110, "NGC": 7840, "IC": 5386}

RA_PATTERN = re.compile(r"([0-9]{2}):([0-9]{2}):([0-9]{2}(?:\.[0-9]+)?)")
DEC_PATTERN = re.compile(r"([+-])([0-9]{2}):([0-9]{2}):([0-9]{2}(?:\.[0-9]+)?)")
DESIGNATION_PATTERN = re.compile(r"(NGC|IC|M)([0-9]+)(.*)")
REFERENCE_PATTERN = re.compile(r"([0-9]{1,4})(\S*(?: NED[0-9]+)?)")


class CatalogueError(Exception):
    """Input the generator does not understand."""


@dataclass(frozen=True)
class Designation:
    catalogue: str  # "M", "NGC" or "IC"
    number: int
    suffix: str  # "" for a plain number, "A", "NW", " NED01" ... for a component


@dataclass(frozen=True)
class Row:
    name: str
    designation: Designation  # None for catalogues other than M, NGC and IC
    type: str
    position: tuple  # seven text fields, or None when the source has none
    constellation: str
    common_names: str
    messier_column: str
    references: tuple  # names of the objects a Dup row points to
    where: str  # "file:line", for messages


def parse_designation(name, where):
    """Split "NGC0224", "IC0434NW", "M040" into their parts; None for other catalogues."""
    match = DESIGNATION_PATTERN.fullmatch(name)
    if not match:
        return None
    catalogue, digits, suffix = match.groups()
    number = int(digits)
    if not 1 <= number <= HIGHEST_NUMBER[catalogue]:
        raise CatalogueError(f"{where}: {name}: number outside {catalogue} 1..{HIGHEST_NUMBER[catalogue]}")
    return Designation(catalogue, number, suffix)


def parse_position(ra, dec, where, name):
    """Check RA "HH:MM:SS.ss" and Dec "+DD:MM:SS.s"; return the seven fields as written."""
    if not ra and not dec:
        return None
    ra_match = RA_PATTERN.fullmatch(ra)
    dec_match = DEC_PATTERN.fullmatch(dec)
    if not ra_match or not dec_match:
        raise CatalogueError(f"{where}: {name}: malformed coordinates RA {ra!r} Dec {dec!r}")
    hours, minutes, seconds = ra_match.groups()
    sign, degrees, arcmin, arcsec = dec_match.groups()
    in_range = (int(hours) < 24 and int(minutes) < 60 and float(seconds) < 60
                and int(degrees) <= 90 and int(arcmin) < 60 and float(arcsec) < 60)
    beyond_pole = int(degrees) == 90 and (int(arcmin) or float(arcsec))
    if not in_range or beyond_pole:
        raise CatalogueError(f"{where}: {name}: coordinates out of range RA {ra!r} Dec {dec!r}")
    return (hours, minutes, seconds, sign, degrees, arcmin, arcsec)


def parse_references(row_fields, where):
    """The NGC, IC and M cross-reference columns as lookup keys ("NGC0085B", "IC4088", "Messier 101")."""
    references = []
    for column, catalogue in (("NGC", "NGC"), ("IC", "IC")):
        for value in filter(None, row_fields[column].split(",")):
            match = REFERENCE_PATTERN.fullmatch(value.strip())
            if not match:
                raise CatalogueError(f"{where}: {row_fields['Name']}: cannot read {column} reference {value!r}")
            references.append(f"{catalogue}{int(match.group(1)):04d}{match.group(2)}")
    if row_fields["M"]:
        references.append(messier_key(parse_messier_column(row_fields["M"], where, row_fields["Name"])))
    return tuple(references)


def parse_messier_column(value, where, name):
    if not (value.isascii() and value.isdigit()) or not 1 <= int(value) <= HIGHEST_NUMBER["M"]:
        raise CatalogueError(f"{where}: {name}: cannot read Messier number {value!r}")
    return int(value)


def messier_key(number):
    # Kept apart from row names: the addendum has a row named "M102" that is not M 102 here.
    return f"Messier {number}"


def read_rows(path):
    """All rows of one OpenNGC file, checked."""
    try:
        with open(path, encoding="utf-8", newline="") as source:
            return list(rows_of(csv.reader(source, delimiter=";"), path.name))
    except OSError as error:
        raise CatalogueError(f"cannot read {path}: {error.strerror}") from error
    except UnicodeDecodeError as error:
        raise CatalogueError(f"{path}: not UTF-8 text ({error.reason} at byte {error.start})") from error


def rows_of(reader, file_name):
    header = next(reader, None)
    missing = [column for column in REQUIRED_COLUMNS if header is None or column not in header]
    if missing:
        raise CatalogueError(f"{file_name}: header lacks column(s) {', '.join(missing)}")
    for values in reader:
        where = f"{file_name}:{reader.line_num}"
        if len(values) != len(header):
            raise CatalogueError(f"{where}: expected {len(header)} fields, found {len(values)}")
        yield make_row(dict(zip(header, values)), where)


def make_row(fields, where):
    name, kind = fields["Name"], fields["Type"]
    if kind not in KNOWN_TYPES:
        raise CatalogueError(f"{where}: {name}: unknown type {kind!r}")
    if fields["Const"] and fields["Const"] not in CONSTELLATIONS:
        raise CatalogueError(f"{where}: {name}: unknown constellation {fields['Const']!r}")
    return Row(
        name=name,
        designation=parse_designation(name, where),
        type=kind,
        position=parse_position(fields["RA"], fields["Dec"], where, name),
        constellation=fields["Const"],
        common_names=", ".join(filter(None, fields["Common names"].split(","))),
        messier_column=fields["M"],
        references=parse_references(fields, where) if kind == "Dup" else (),
        where=where,
    )
