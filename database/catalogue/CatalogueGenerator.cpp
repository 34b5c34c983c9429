// Builds the shipped material and cross-section database from the scripts and
// dimension tables of this folder:
//   trabecon-catalogue <folder of this file> <database file to write>
// schema.sql makes the tables, materials.sql and earthquake.sql fill the
// material and earthquake tables, and every profile is computed from its
// dimensions in profiles/*.csv (exact geometry, root radii included). The file
// is written under a temporary name and renamed when complete.

#include "database/catalogue/SectionGeometry.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr double kPi = std::numbers::pi;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rows of a comma-separated table; lines starting with '#' are comments and the
// first other line names the columns.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& path)
{
    std::istringstream in(ReadFile(path));
    std::string line;
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    auto split = [](const std::string& l) {
        std::vector<std::string> f;
        std::string cell;
        std::istringstream ls(l);
        while (std::getline(ls, cell, ','))
            f.push_back(cell);
        return f;
    };
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const auto fields = split(line);
        if (header.empty())
        {
            header = fields;
            continue;
        }
        if (fields.size() != header.size())
            throw std::runtime_error(path + ": wrong number of fields in \"" + line + "\"");
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < fields.size(); ++i)
            row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

double Num(const std::map<std::string, std::string>& row, const std::string& key)
{
    const auto it = row.find(key);
    if (it == row.end())
        throw std::runtime_error("missing column " + key);
    size_t used = 0;
    const double v = std::stod(it->second, &used);
    if (used != it->second.size())
        throw std::runtime_error("not a number: " + it->second);
    return v;
}

// Numbers in names: shortest form, C locale.
std::string Fmt(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Right-aligned to a width with leading blanks, so that names sort by size.
std::string Pad(const std::string& s, size_t width)
{
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

struct SProfile
{
    std::string kind, klasse, klasseEng, name;
    std::vector<std::pair<std::string, double>> values;
    void Set(const char* n, double v) { values.emplace_back(n, v); }
};

// Area values of a region, in mm units, about its centroid.
struct SAreaValues
{
    double A, ys, zs, Iy, Iz, Iyz, Wy, Wz, WplY, WplZ, Iu, Iv;
};

SAreaValues Analyse(const CSectionGeometry& g)
{
    const auto m = g.Moments();
    SAreaValues v{};
    v.A = m.A;
    v.ys = m.Sx / m.A;
    v.zs = m.Sy / m.A;
    v.Iy = m.Iyy - m.A * v.zs * v.zs;
    v.Iz = m.Ixx - m.A * v.ys * v.ys;
    v.Iyz = m.Ixy - m.A * v.ys * v.zs;
    double xMin, xMax, yMin, yMax;
    g.Bounds(xMin, xMax, yMin, yMax);
    v.Wy = v.Iy / std::max(yMax - v.zs, v.zs - yMin);
    v.Wz = v.Iz / std::max(xMax - v.ys, v.ys - xMin);
    v.WplY = g.PlasticModulusHorizontal();
    v.WplZ = g.Rotated().PlasticModulusHorizontal();
    const double mid = 0.5 * (v.Iy + v.Iz);
    const double rad = std::sqrt(0.25 * (v.Iy - v.Iz) * (v.Iy - v.Iz) + v.Iyz * v.Iyz);
    v.Iu = mid + rad;
    v.Iv = mid - rad;
    return v;
}

// Stores the common section values, converted to the catalogue's units
// (cm2, cm3, cm4, cm).
void SetAreaValues(SProfile& p, const SAreaValues& v, bool elastic = true, bool plastic = true)
{
    p.Set("A", v.A / 1e2);
    p.Set("Iy", v.Iy / 1e4);
    p.Set("Iz", v.Iz / 1e4);
    if (elastic)
    {
        p.Set("Wy", v.Wy / 1e3);
        p.Set("Wz", v.Wz / 1e3);
    }
    if (plastic)
    {
        p.Set("Wpl_y", v.WplY / 1e3);
        p.Set("Wpl_z", v.WplZ / 1e3);
    }
    p.Set("iur", std::sqrt(v.Iu / v.A) / 10);
    p.Set("ivr", std::sqrt(v.Iv / v.A) / 10);
}

// Saint-Venant constant of a rectangle a x t (a >= t) as a free-ended strip.
double StripTorsion(double a, double t)
{
    return a * t * t * t * (1.0 / 3 - 0.21 * (t / a) * (1 - std::pow(t / a, 4) / 12));
}

// Extra torsion stiffness of the fillet where two plates t1, t2 meet at a
// right angle with root radius r (L-junction, diameter of the inscribed circle D).
double LJunctionTorsion(double t1, double t2, double r)
{
    const double D = 2 * ((t1 + t2 + 3 * r) - std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
    const double alpha = 0.07 * std::min(t1, t2) / std::max(t1, t2);
    return alpha * std::pow(D, 4);
}

SProfile MakeI(const std::map<std::string, std::string>& row)
{
    const double h = Num(row, "h"), b = Num(row, "b"), tw = Num(row, "tw"), tf = Num(row, "tf"), r = Num(row, "r");
    CSectionGeometry g;
    const double y0 = -h / 2, y1 = h / 2, x = tw / 2;
    g.MoveTo(-b / 2, y0);
    g.LineTo(b / 2, y0);
    g.LineTo(b / 2, y0 + tf);
    g.ArcTo(x + r, y0 + tf + r, r, -90, -180);
    g.ArcTo(x + r, y1 - tf - r, r, 180, 90);
    g.LineTo(b / 2, y1 - tf);
    g.LineTo(b / 2, y1);
    g.LineTo(-b / 2, y1);
    g.LineTo(-b / 2, y1 - tf);
    g.ArcTo(-x - r, y1 - tf - r, r, 90, 0);
    g.ArcTo(-x - r, y0 + tf + r, r, 0, -90);
    g.LineTo(-b / 2, y0 + tf);
    g.Close();
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "I";
    p.klasse = p.klasseEng = row.at("class");
    p.name = Pad(row.at("size"), 4);
    SetAreaValues(p, v);
    p.Set("Avz", (v.A - 2 * b * tf + (tw + 2 * r) * tf) / 1e2);
    // Torsion: flanges and web as strips plus the two web-flange junctions
    // (inscribed circle of diameter D), the formula of the producers' tables.
    const double D = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    const double IT = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
                      2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
    p.Set("IT", IT / 1e4);
    p.Set("Iwx10-3", tf * b * b * b * (h - tf) * (h - tf) / 24 / 1e9);
    p.Set("h", h);
    p.Set("b", b);
    p.Set("tw", tw);
    p.Set("tf", tf);
    p.Set("r", r);
    p.Set("d", h - 2 * tf - 2 * r);
    return p;
}

// T section cut from an I or H section through the middle of its web: the
// parent's upper half, cut face on y = 0, flange on top, root radii where web
// and flange meet. The centroid "ys" is its height above mid-height (towards
// the flange), in cm, as the T-beam dialog stores it; "ho", "bu" and "hu" hold
// the flange thickness, the web thickness and the straight part of the web.
SProfile MakeT(const std::map<std::string, std::string>& parent, const std::string& klasse)
{
    const double b = Num(parent, "b"), tw = Num(parent, "tw"), tf = Num(parent, "tf"), r = Num(parent, "r");
    const double h = Num(parent, "h") / 2, x = tw / 2;
    CSectionGeometry g;
    g.MoveTo(-x, 0);
    g.LineTo(x, 0);
    g.ArcTo(x + r, h - tf - r, r, 180, 90);
    g.LineTo(b / 2, h - tf);
    g.LineTo(b / 2, h);
    g.LineTo(-b / 2, h);
    g.LineTo(-b / 2, h - tf);
    g.ArcTo(-x - r, h - tf - r, r, 90, 0);
    g.Close();
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "T";
    p.klasse = p.klasseEng = klasse;
    p.name = Pad(parent.at("size"), 4);
    SetAreaValues(p, v);
    // The web with half of the junction strip, as for the rolled I: exactly
    // half of the parent's shear area.
    p.Set("Avz", (v.A - b * tf + (tw + 2 * r) * tf / 2) / 1e2);
    // Torsion: the flange as a strip with two free edges, the web as a strip
    // with one free end (the cut), one web-flange junction of the I formula.
    const double D = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    const double IT = (b - 0.63 * tf) * tf * tf * tf / 3 + (h - tf) * tw * tw * tw / 3 - 0.105 * std::pow(tw, 4) +
                      (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
    p.Set("IT", IT / 1e4);
    // The centre lines of flange and web meet in one point, so only the
    // warping across the thickness of the plates remains.
    const double hw = h - tf / 2;
    const double Iw = std::pow(b * tf, 3) / 144 + std::pow(hw * tw, 3) / 36;
    p.Set("Iwx10-3", Iw / 1e9);
    p.Set("ys", (v.zs - h / 2) / 10);
    p.Set("h", h);
    p.Set("b", b);
    p.Set("ho", tf);
    p.Set("bu", tw);
    p.Set("r", r);
    p.Set("hu", h - tf - r);
    return p;
}

SProfile MakeU(const std::map<std::string, std::string>& row)
{
    const double h = Num(row, "h"), b = Num(row, "b"), tw = Num(row, "tw"), tf = Num(row, "tf"), r = Num(row, "r");
    CSectionGeometry g; // back of the web on x = 0, flanges towards +x
    g.MoveTo(0, 0);
    g.LineTo(b, 0);
    g.LineTo(b, tf);
    g.ArcTo(tw + r, tf + r, r, -90, -180);
    g.ArcTo(tw + r, h - tf - r, r, 180, 90);
    g.LineTo(b, h - tf);
    g.LineTo(b, h);
    g.LineTo(0, h);
    g.Close();
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "U";
    p.klasse = p.klasseEng = row.at("class");
    p.name = Pad(row.at("size"), 4);
    SetAreaValues(p, v);
    p.Set("Avz", (v.A - 2 * b * tf + (tw + r) * tf) / 1e2);
    const double IT = 2 * StripTorsion(b, tf) + (h - 2 * tf) * tw * tw * tw / 3 + 2 * LJunctionTorsion(tw, tf, r);
    p.Set("IT", IT / 1e4);
    // Thin-walled channel, walls on their centre lines.
    const double bm = b - tw / 2, hm = h - tf;
    const double Iw = tf * bm * bm * bm * hm * hm / 12 * (3 * bm * tf + 2 * hm * tw) / (6 * bm * tf + hm * tw);
    p.Set("Iwx10-3", Iw / 1e9);
    p.Set("ys", v.ys / 10);
    p.Set("h", h);
    p.Set("b", b);
    p.Set("tw", tw);
    p.Set("tf", tf);
    p.Set("r", r);
    p.Set("d", h - 2 * tf - 2 * r);
    return p;
}

SProfile MakeUPN(const std::map<std::string, std::string>& row)
{
    const double h = Num(row, "h"), b = Num(row, "b"), tw = Num(row, "tw"), tf = Num(row, "tf");
    const double r1 = Num(row, "r1"), r2 = Num(row, "r2");
    // Inner face of the lower flange: y = c - m x, thickness tf at xRef.
    const double m = h <= 300 ? 0.08 : 0.05;
    const double xRef = h <= 300 ? b / 2 : tw + (b - tw) / 2;
    const double c = tf + m * xRef, q = std::sqrt(1 + m * m), slope = std::atan(m) * 180 / kPi;
    const double yRoot = c - m * (tw + r1) + r1 * q; // centre of the root fillet (lower flange)
    const double yToe = c - m * (b - r2) - r2 * q;   // centre of the toe fillet
    CSectionGeometry g; // back of the web on x = 0, flanges towards +x
    g.MoveTo(0, 0);
    g.LineTo(b, 0);
    g.ArcTo(b - r2, yToe, r2, 0, 90 - slope);
    g.ArcTo(tw + r1, yRoot, r1, -90 - slope, -180);
    g.ArcTo(tw + r1, h - yRoot, r1, 180, 90 + slope);
    g.ArcTo(b - r2, h - yToe, r2, -(90 - slope), 0);
    g.LineTo(b, h);
    g.LineTo(0, h);
    g.Close();
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "U";
    p.klasse = p.klasseEng = row.at("class");
    p.name = Pad(row.at("size"), 4);
    SetAreaValues(p, v);
    p.Set("Avz", (v.A - 2 * b * tf + (tw + r1) * tf) / 1e2);
    // Torsion: each sloping flange as the integral of t(x)^3/3 over its width
    // less the free tip's end effect, the web as a strip, the root fillets.
    const double tBack = c, tTip = c - m * b;
    const double flange = (std::pow(tBack, 4) - std::pow(tTip, 4)) / (12 * m) - 0.105 * std::pow(tTip, 4);
    const double IT = 2 * flange + (h - 2 * tf) * tw * tw * tw / 3 + 2 * LJunctionTorsion(tw, tf, r1);
    p.Set("IT", IT / 1e4);
    const double bm = b - tw / 2, hm = h - tf;
    const double Iw = tf * bm * bm * bm * hm * hm / 12 * (3 * bm * tf + 2 * hm * tw) / (6 * bm * tf + hm * tw);
    p.Set("Iwx10-3", Iw / 1e9);
    p.Set("ys", v.ys / 10);
    p.Set("h", h);
    p.Set("b", b);
    p.Set("tw", tw);
    p.Set("tf", tf);
    p.Set("r", r1);
    p.Set("d", h - 2 * yRoot);
    return p;
}

SProfile MakeL(const std::map<std::string, std::string>& row)
{
    const double h = Num(row, "h"), b = Num(row, "b"), t = Num(row, "t"), r1 = Num(row, "r1");
    const double r2 = r1 / 2;
    CSectionGeometry g; // heel at the origin, legs along +x (b) and +y (h)
    g.MoveTo(0, 0);
    g.LineTo(b, 0);
    g.ArcTo(b - r2, t - r2, r2, 0, 90);
    g.ArcTo(t + r1, t + r1, r1, -90, -180);
    g.ArcTo(t - r2, h - r2, r2, 0, 90);
    g.LineTo(0, h);
    g.Close();
    const SAreaValues v = Analyse(g);

    const bool equal = h == b;
    SProfile p;
    p.kind = "L";
    p.klasse = equal ? "L gleichschenklig" : "L ungleichschenklig";
    p.klasseEng = equal ? "L equal" : "L unequal";
    p.name = Pad(Fmt(h), 3) + "x" + (equal ? "" : Fmt(b) + "x") + Fmt(t);
    p.Set("A", v.A / 1e2);
    p.Set("Iy", v.Iy / 1e4);
    p.Set("Iz", v.Iz / 1e4);
    p.Set("Wy", v.Iy / (h - v.zs) / 1e3);
    p.Set("Wz", v.Iz / (b - v.ys) / 1e3);
    p.Set("Wpl_y", v.WplY / 1e3);
    p.Set("Wpl_z", v.WplZ / 1e3);
    p.Set("iur", std::sqrt(v.Iu / v.A) / 10);
    p.Set("ivr", std::sqrt(v.Iv / v.A) / 10);
    const double longLeg = std::max(h, b), shortLeg = std::min(h, b);
    // The longer leg as a free strip, the shorter one as a strip fixed at the
    // heel, plus the fillet at the heel.
    const double c = shortLeg - t;
    const double attached = c * t * t * t * (1.0 / 3 - 0.105 * (t / c) * (1 - std::pow(t / c, 4) / 192));
    p.Set("IT", (StripTorsion(longLeg, t) + attached + LJunctionTorsion(t, t, r1)) / 1e4);
    p.Set("ys", v.ys / 10);
    p.Set("zs", v.zs / 10);
    p.Set("h", h);
    p.Set("b", b);
    p.Set("t", t);
    p.Set("r1", r1);
    return p;
}

SProfile MakeRH(const std::map<std::string, std::string>& row)
{
    const double h = Num(row, "h"), b = Num(row, "b"), t = Num(row, "t");
    const double ro = 1.5 * t, ri = t;
    CSectionGeometry g;
    auto loop = [&g](double w, double hh, double rc, bool hole) {
        const double x = w / 2 - rc, y = hh / 2 - rc;
        if (!hole)
        {
            g.MoveTo(-x, -hh / 2);
            g.LineTo(x, -hh / 2);
            g.ArcTo(x, -y, rc, -90, 0);
            g.ArcTo(x, y, rc, 0, 90);
            g.ArcTo(-x, y, rc, 90, 180);
            g.ArcTo(-x, -y, rc, 180, 270);
        }
        else
        {
            g.MoveTo(-x, -hh / 2);
            g.ArcTo(-x, -y, rc, 270, 180);
            g.ArcTo(-x, y, rc, 180, 90);
            g.ArcTo(x, y, rc, 90, 0);
            g.ArcTo(x, -y, rc, 0, -90);
        }
        g.Close();
    };
    loop(b, h, ro, false);
    loop(b - 2 * t, h - 2 * t, ri, true);
    const SAreaValues v = Analyse(g);

    const bool square = h == b;
    SProfile p;
    p.kind = "RH";
    // Hot-finished (EN 10210): the steel design knows such hollow sections
    // by "warm" in the class, in either language.
    p.klasse = square ? "Quadratrohr warmgefertigt" : "Rechteckrohr warmgefertigt";
    p.klasseEng = square ? "SHS warm-finished" : "RHS warm-finished";
    p.name = Pad(Fmt(h), 3) + "x" + (square ? "" : Fmt(b) + "x") + Fmt(t);
    SetAreaValues(p, v);
    p.Set("Avz", v.A * h / (b + h) / 1e2);
    // Torsion constant of a closed thin-walled section with rounded corners.
    const double rc = (ro + ri) / 2;
    const double perimeter = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - kPi);
    const double enclosed = (b - t) * (h - t) - rc * rc * (4 - kPi);
    const double K = 2 * enclosed * t / perimeter;
    p.Set("IT", (t * t * t * perimeter / 3 + 2 * K * enclosed) / 1e4);
    p.Set("h", h);
    p.Set("b", b);
    p.Set("t", t);
    return p;
}

SProfile MakeKH(const std::map<std::string, std::string>& row)
{
    const double D = Num(row, "D"), t = Num(row, "t");
    CSectionGeometry g;
    g.AddCircle(0, 0, D / 2, false);
    g.AddCircle(0, 0, D / 2 - t, true);
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "KH";
    p.klasse = "Rundrohr warmgefertigt"; // hot-finished, as the rectangular ones
    p.klasseEng = "CHS warm-finished";
    p.name = Pad(Fmt(D), 5) + "x" + Fmt(t);
    SetAreaValues(p, v);
    p.Set("Avz", 2 * v.A / kPi / 1e2);
    p.Set("IT", 2 * v.Iy / 1e4);
    p.Set("h", D);
    p.Set("b", D);
    p.Set("t", t);
    return p;
}

SProfile MakeKV(const std::map<std::string, std::string>& row)
{
    const double D = Num(row, "D");
    CSectionGeometry g;
    g.AddCircle(0, 0, D / 2, false);
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "KV";
    p.klasse = "Rundstahl";
    p.klasseEng = "Round bar";
    p.name = Pad(Fmt(D), 3);
    SetAreaValues(p, v);
    p.Set("IT", kPi * std::pow(D, 4) / 32 / 1e4);
    p.Set("Iwx10-3", 0);
    p.Set("h", D);
    p.Set("b", D);
    return p;
}

// Solid rectangle h x b in mm (h along z): the values of every rectangular
// section, steel flats and timber alike.
SProfile MakeRectangle(double h, double b)
{
    CSectionGeometry g;
    g.MoveTo(-b / 2, -h / 2);
    g.LineTo(b / 2, -h / 2);
    g.LineTo(b / 2, h / 2);
    g.LineTo(-b / 2, h / 2);
    g.Close();
    const SAreaValues v = Analyse(g);

    SProfile p;
    p.kind = "RV";
    SetAreaValues(p, v);
    // Saint-Venant constant of the rectangle, long side a, short side c.
    const double a = std::max(h, b), c = std::min(h, b), x = c / a;
    p.Set("IT", (1 - 0.63 * x + 0.052 * std::pow(x, 5)) / 3 * a * c * c * c / 1e4);
    p.Set("h", h);
    p.Set("b", b);
    return p;
}

SProfile MakeRV(const std::map<std::string, std::string>& row)
{
    const double h = Num(row, "h"), b = Num(row, "b");
    SProfile p = MakeRectangle(h, b);
    p.klasse = "Flachstahl";
    p.klasseEng = "Flat bar";
    p.name = Pad(Fmt(h), 3) + "x" + Fmt(b);
    return p;
}

// Sawn and glued laminated timber, dimensions in cm, named "b/h" as timber
// is ordered.
SProfile MakeTimber(const std::map<std::string, std::string>& row)
{
    const double b = Num(row, "b"), h = Num(row, "h");
    SProfile p = MakeRectangle(10 * h, 10 * b);
    p.klasse = row.at("class");
    p.klasseEng = row.at("class_eng");
    p.name = Pad(Fmt(b) + "/" + Fmt(h), 5);
    return p;
}

class CDb
{
public:
    explicit CDb(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot create " + path);
    }
    ~CDb() { sqlite3_close(m_db); }
    void Exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK)
        {
            const std::string msg = err ? err : "unknown error";
            sqlite3_free(err);
            throw std::runtime_error(msg);
        }
    }
    sqlite3_stmt* Prepare(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        return s;
    }
    void Step(sqlite3_stmt* s)
    {
        if (sqlite3_step(s) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }

private:
    sqlite3* m_db = nullptr;
};

void Bind(sqlite3_stmt* s, int i, const std::string& text) { sqlite3_bind_text(s, i, text.c_str(), -1, SQLITE_TRANSIENT); }
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <catalogue folder> <database file>\n", argv[0]);
        return 2;
    }
    const std::string src = argv[1], out = argv[2], tmp = out + ".tmp";
    try
    {
        std::remove(tmp.c_str());
        {
            CDb db(tmp);
            db.Exec(ReadFile(src + "/schema.sql"));
            db.Exec("BEGIN");
            db.Exec(ReadFile(src + "/materials.sql"));
            db.Exec(ReadFile(src + "/earthquake.sql"));

            std::vector<SProfile> profiles;
            const struct
            {
                const char* file;
                SProfile (*make)(const std::map<std::string, std::string>&);
            } tables[] = {{"I.csv", MakeI},   {"U.csv", MakeU}, {"UPN.csv", MakeUPN}, {"L.csv", MakeL},  {"RH.csv", MakeRH},
                          {"KH.csv", MakeKH}, {"KV.csv", MakeKV}, {"RV.csv", MakeRV}, {"Holz.csv", MakeTimber}};
            for (const auto& t : tables)
                for (const auto& row : ReadCsv(src + "/profiles/" + t.file))
                    profiles.push_back(t.make(row));
            // T sections: halves of every size of a parent series of I.csv.
            const auto parents = ReadCsv(src + "/profiles/I.csv");
            for (const auto& row : ReadCsv(src + "/profiles/T.csv"))
            {
                size_t halved = 0;
                for (const auto& parent : parents)
                    if (parent.at("class") == row.at("parent"))
                    {
                        profiles.push_back(MakeT(parent, row.at("class")));
                        ++halved;
                    }
                if (halved == 0)
                    throw std::runtime_error("T.csv: no parent series " + row.at("parent") + " in I.csv");
            }

            sqlite3_stmt* insProfile = db.Prepare(
                "INSERT INTO tblProfile (PF_ID, PF_Art, PF_Klasse, PF_Klasse_ENG, PF_Name, PF_Name_ENG, PF_Custom) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?5, 0)");
            sqlite3_stmt* insValue =
                db.Prepare("INSERT INTO tblProfileValues (PFV_Profil, PFV_Property, PFV_Value) VALUES (?1, ?2, ?3)");
            int id = 0;
            for (const SProfile& p : profiles)
            {
                ++id;
                sqlite3_bind_int(insProfile, 1, id);
                Bind(insProfile, 2, p.kind);
                Bind(insProfile, 3, p.klasse);
                Bind(insProfile, 4, p.klasseEng);
                Bind(insProfile, 5, p.name);
                db.Step(insProfile);
                for (const auto& [name, value] : p.values)
                {
                    if (!std::isfinite(value))
                        throw std::runtime_error("value " + name + " of " + p.klasse + " " + p.name + " not finite");
                    sqlite3_bind_int(insValue, 1, id);
                    Bind(insValue, 2, name);
                    sqlite3_bind_double(insValue, 3, value);
                    db.Step(insValue);
                }
            }
            sqlite3_finalize(insProfile);
            sqlite3_finalize(insValue);
            db.Exec("INSERT INTO tblInfo (INFO_Property, INFO_Value) VALUES ('Version', 604)");
            db.Exec("COMMIT");
        }
        if (std::rename(tmp.c_str(), out.c_str()) != 0)
            throw std::runtime_error("cannot rename " + tmp + " to " + out);
    }
    catch (const std::exception& e)
    {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "trabecon-catalogue: %s\n", e.what());
        return 1;
    }
    return 0;
}
