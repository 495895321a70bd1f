#!/usr/bin/python3
# Reads HL7 messages (GB2312, segments ended by CR) from the files given on the
# command line and prints each field as "SEG-N=value", as an LIS would read them.
import sys
import hl7

for path in sys.argv[1:]:
    with open(path, "rb") as f:
        text = f.read().decode("gb2312")
    message = hl7.parse(text)
    counts = {}
    for segment in message:
        name = str(segment[0])
        counts[name] = counts.get(name, 0) + 1
        tag = name if counts[name] == 1 else "%s#%d" % (name, counts[name])
        first = 3 if name == "MSH" else 1
        for n in range(first, len(segment)):
            field = segment[n]
            value = message.unescape(str(field))
            print("%s-%d=%s" % (tag, n, value))
    print("--")
