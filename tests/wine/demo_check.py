"""What the Wine checks of the demo share: running the Windows demo on a scenario
against the real DLL, and counting checks."""
import json
import os
import subprocess

results = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    results.append(bool(ok))


def run_demo(demo, dll, scenario_path, out, timeout):
    """Runs the demo under Wine; returns its report and the scenario, or None (after
    a failed check) when it wrote no report."""
    os.makedirs(out, exist_ok=True)
    report_path = os.path.join(out, "report.json")
    if os.path.exists(report_path):
        os.remove(report_path)
    run = subprocess.run([os.environ.get("WINE", "wine"), demo, scenario_path, "--dll", dll,
                          "--out", out], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         text=True, timeout=timeout)
    print(run.stdout.strip())
    check(run.returncode == 0, "the demo ran (exit code %d)" % run.returncode)
    if not os.path.exists(report_path):
        check(False, "the demo wrote its report")
        return None
    with open(report_path, encoding="utf-8") as f:
        report = json.load(f)
    with open(scenario_path, encoding="utf-8") as f:
        scenario = json.load(f)
    return report, scenario


def summary():
    print("%d passed, %d failed" % (results.count(True), results.count(False)))
    return 0 if all(results) else 1
