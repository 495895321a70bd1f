#!/usr/bin/python3
# Writes to stdout a worklist answer ("DSR^Q03") built with python-hl7, as an
# LIS using that library sends it: each DSP segment ends with its value (the
# trailing empty fields left out) and the values are escaped by the library.
import sys
import hl7

VALUES = [
    ("12", "not the ID"),
    ("1", "R-17"),
    ("3", "Cat|Tabby"),
    ("4", "Momo^2"),
    ("5", "Li & Wang"),
    ("6", "20200101"),
    ("7", "F"),
    ("28", "serum\\plasma"),
]

message = hl7.parse("MSH|^~\\&|LIS||||20240501||DSR^Q03|2|P|2.3.1")
for set_id, value in VALUES:
    fields = ["DSP", set_id, "", message.escape(value)]
    message.append(message.create_segment([message.create_field([f]) for f in fields]))
sys.stdout.write(str(message))
