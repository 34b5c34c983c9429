#!/usr/bin/python3
"""The eigenfrequency benchmark beside its peer, in one run.

Runs bench_dynamics (the program's own eigenfrequency analysis) and, on the
stiffness and mass matrices that it exports, scipy's ARPACK in shift-invert
mode (eigsh with sigma = 0, SuperLU factorisation) for the same number of
eigenvalues, alternately, a few times; prints CPU seconds of each and their
ratio. Both run on one thread. Needs python3-scipy. With --base, a second
build (an earlier commit) runs in the same rounds, so that a loaded machine
weighs on all three alike.

    /usr/bin/python3 bench/eigsh_peer.py BUILD_DIR [--base BUILD_DIR] [--case 100/100] [--repeat 3] [--modes 10]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

for var in ("OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "MKL_NUM_THREADS"):
    os.environ[var] = "1"

import numpy as np  # noqa: E402
import scipy.io  # noqa: E402
import scipy.sparse.linalg  # noqa: E402


def run_program(bench, case, modes, export=None):
    env = dict(os.environ)
    if export:
        env["TRABECON_DYN_EXPORT"] = export
    pattern = "BM_Eigenfrequencies/%s/%d$" % (case, modes)
    out = subprocess.run(
        [bench, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
        env=env, check=True, capture_output=True, text=True).stdout
    runs = json.loads(out)["benchmarks"]
    if not runs:
        sys.exit("no benchmark matched " + pattern)
    r = runs[0]
    scale = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9, "s": 1.0}[r["time_unit"]]
    return r["cpu_time"] * scale, r.get("f1_Hz")


def run_peer(k, m, modes):
    start = time.process_time()
    vals = scipy.sparse.linalg.eigsh(k, k=modes, M=m, sigma=0.0, which="LM",
                                     return_eigenvectors=True)[0]
    return time.process_time() - start, float(np.sqrt(np.min(vals)) / (2 * np.pi))


def symmetric(path):
    a = scipy.io.mmread(path).tocsc()
    return a


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--case", default="100/100")
    ap.add_argument("--modes", type=int, default=10)
    ap.add_argument("--repeat", type=int, default=3)
    ap.add_argument("--base", help="build folder of an earlier commit, timed alongside")
    args = ap.parse_args()
    bench = os.path.join(args.build, "bench", "bench_dynamics")
    with tempfile.TemporaryDirectory() as folder:
        run_program(bench, args.case, args.modes, export=folder)
        name = args.case.replace("/", "x") + ".mtx"
        k = symmetric(os.path.join(folder, "K_" + name))
        m = symmetric(os.path.join(folder, "M_" + name))
    print("case %s, %d eigenvalues, n = %d, nnz(K) = %d, nnz(M) = %d"
          % (args.case, args.modes, k.shape[0], k.nnz, m.nnz))
    base = os.path.join(args.base, "bench", "bench_dynamics") if args.base else None
    print("%-6s %12s %12s %12s %8s %8s %14s %14s" % ("run", "base s", "program s", "ARPACK s", "base/AR", "prog/AR",
                                                  "f1 program", "f1 ARPACK"))
    for i in range(args.repeat):
        before = run_program(base, args.case, args.modes)[0] if base else float("nan")
        own, f1 = run_program(bench, args.case, args.modes)
        peer, g1 = run_peer(k, m, args.modes)
        print("%-6d %12.3f %12.3f %12.3f %8.2f %8.2f %14.8g %14.8g"
              % (i + 1, before, own, peer, before / peer, own / peer, f1 or 0.0, g1))


if __name__ == "__main__":
    main()
