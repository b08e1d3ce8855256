#!/usr/bin/env python3
"""A firewall question held in a drag across its expiry, with the real DLL under Wine
and real mouse input: the system's move loop serves the expiry and the end of the
run, and once the button is released the run ends by itself at once, the question
answered 0. The report stays in OUT_DIR.

Usage: check_held_drag.py DEMO_EXE DLL SCENARIO OUT_DIR
Prints one line per check and "N passed, N failed".
"""
import sys

from demo_check import check, run_demo, summary

# The drag's button comes up this long after the scenario's start: the drag's time,
# the demo's three input steps of 50 ms, and the hold.
INPUT_STEPS_MS = 3 * 50
# How soon after the release the run must be over: a tick of the host's close timer,
# with room for a busy machine, and the 2 s that Wine waits, when it destroys a
# window the user has moved (and so activated), for a window manager to withdraw it:
# Xvfb has none, so the wait runs out (its x11 driver logs "wait timed out").
ENDS_WITHIN_MS = 3000


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    ran = run_demo(*argv[1:], timeout=120)
    if ran is None:
        return summary()
    report, scenario = ran

    drag = next(i for i in scenario["input"] if "drag" in i)
    released = drag["at"] + INPUT_STEPS_MS + drag["holdMs"]
    check(any(e.get("held") and e["frame"] == "TfrFirewallAsk" for e in report["shown"]),
          "the question was held in the drag: %s" % report["shown"])
    removed = [n["responses"] for r in report["removed"] for n in r["notifications"]]
    check(removed == [[0]], "the question expired during the drag, answered 0: %s" % removed)
    ends = report.get("runEnds", [])
    check(len(ends) == 1 and ends[0]["by"] == "itself",
          "the run ended by itself, not by the scenario's end: %s" % ends)
    check(len(ends) == 1 and ends[0]["at"] <= released + ENDS_WITHIN_MS,
          "within %d ms of the release at %d ms: %s" % (ENDS_WITHIN_MS, released, ends))
    check(report["result"] == 0 and all(n == 0 for n in report["pending"].values()),
          "the run returned 0 with nothing pending")
    return summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
