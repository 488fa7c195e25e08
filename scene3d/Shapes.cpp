/*
 * Builds the engine geometry for the solid kinds: box, sphere, cone, cylinder, torus,
 * dodecahedron, teapot, flat plane and line. Most shapes fill a Mesh, which keeps vertices,
 * normals and texture coordinates as parallel arrays plus triangle indices, then hands them over
 * as one geometry. Solids of revolution are described as runs of profile points (distance from Y,
 * height, outward normal) that lathe turns around Y. The teapot adds tubes laid along Catmull-Rom
 * curves for its spout and handle, and line returns an empty line strip.
 */
#include "scene3d/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zx::shapes {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Default count of segments around Y; each lathed row gets kSlices + 1 vertices.
constexpr int kSlices = 32;

// A mesh under construction: triangles over shared vertices.
struct Mesh {
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec2Array> texCoords = new osg::Vec2Array;
    osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);

    // Pushing to all three arrays together keeps them the same length, which per-vertex binding
    // needs; the return value is the new vertex's index.
    unsigned add(const osg::Vec3& v, const osg::Vec3& n, const osg::Vec2& t = {})
    {
        vertices->push_back(v);
        normals->push_back(n);
        texCoords->push_back(t);
        return static_cast<unsigned>(vertices->size() - 1);
    }
    void triangle(unsigned a, unsigned b, unsigned c)
    {
        triangles->push_back(a), triangles->push_back(b), triangles->push_back(c);
    }
    // Splits a-b-c-d along the a-c diagonal, keeping the corner order given.
    void quad(unsigned a, unsigned b, unsigned c, unsigned d) { triangle(a, b, c), triangle(a, c, d); }

    osg::ref_ptr<osg::Geometry> geometry()
    {
        osg::ref_ptr<osg::Geometry> g = new osg::Geometry;
        g->setUseVertexBufferObjects(true);
        g->setUseDisplayList(false);
        g->setVertexArray(vertices);
        g->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
        g->setTexCoordArray(0, texCoords, osg::Array::BIND_PER_VERTEX);
        g->addPrimitiveSet(triangles);
        return g;
    }
};

// A point of a profile turned around the Y axis: distance from the axis,
// height, and the profile's outward normal.
struct ProfilePoint {
    double r, y, nr, ny;
};

// Turns each run of profile points around Y. Runs meet at sharp edges (a
// cone's rim), so each has vertices of its own.
void lathe(Mesh& m, const std::vector<std::vector<ProfilePoint>>& runs, int slices = kSlices)
{
    for (const auto& run : runs) {
        // Index offset of this run, since earlier runs have already appended their vertices.
        const unsigned first = static_cast<unsigned>(m.vertices->size());
        const unsigned rows = static_cast<unsigned>(run.size());
        for (unsigned i = 0; i < rows; ++i) {
            const ProfilePoint& p = run[i];
            // s runs to slices inclusive, so the last column repeats the first position with
            // texture u = 1 instead of 0; with 32 slices a row has 33 vertices.
            for (int s = 0; s <= slices; ++s) {
                const double a = 2 * kPi * s / slices;
                const double c = std::cos(a), sn = std::sin(a);
                m.add(osg::Vec3(p.r * sn, p.y, p.r * c), osg::Vec3(p.nr * sn, p.ny, p.nr * c),
                      osg::Vec2(float(s) / slices, rows > 1 ? float(i) / (rows - 1) : 0.f));
            }
        }
        const unsigned stride = static_cast<unsigned>(slices + 1);
        // One band of quads between consecutive rows: a run of 2 points with 32 slices gives 32
        // quads, 64 triangles.
        for (unsigned i = 0; i + 1 < rows; ++i)
            for (unsigned s = 0; s < static_cast<unsigned>(slices); ++s) {
                const unsigned a = first + i * stride + s, b = a + stride;
                m.quad(a, a + 1, b + 1, b);
            }
    }
}

ProfilePoint along(double r, double y, double dr, double dy)
{
    // The outward normal of a profile going in direction (dr, dy).
    const double len = std::hypot(dr, dy);
    // The direction turned a quarter turn: a cylinder wall going up (0, h) gives (1, 0), outward;
    // a cone wall (-r, h) gives (h, r)/len, tilted up.
    return {r, y, dy / len, -dr / len};
}

}  // namespace

osg::ref_ptr<osg::Geometry> box(double w, double h, double d)
{
    Mesh m;
    const osg::Vec3 half(w / 2, h / 2, d / 2);
    // Each face: its normal and two axes spanning it.
    const osg::Vec3 faces[6][3] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    auto scaled = [&](const osg::Vec3& v) { return osg::Vec3(v.x() * half.x(), v.y() * half.y(), v.z() * half.z()); };
    for (const auto& f : faces) {
        const osg::Vec3 n = f[0], u = f[1], v = f[2];
        // Corners n ± u ± v lie on the face of a cube of half size 1, then scaled: on the +Z face,
        // a = (-1, -1, 1) becomes (-w/2, -h/2, d/2).
        const unsigned a = m.add(scaled(n - u - v), n, {0, 0});
        const unsigned b = m.add(scaled(n + u - v), n, {1, 0});
        const unsigned c = m.add(scaled(n + u + v), n, {1, 1});
        const unsigned e = m.add(scaled(n - u + v), n, {0, 1});
        m.quad(a, b, c, e);
    }
    return m.geometry();
}

osg::ref_ptr<osg::Geometry> sphere(double radius)
{
    const int stacks = 24;
    std::vector<ProfilePoint> run;
    for (int i = 0; i <= stacks; ++i) {
        // phi 0 gives the bottom pole (0, -radius) and phi pi the top; the normal is the point
        // divided by the radius.
        const double phi = kPi * i / stacks;
        run.push_back({radius * std::sin(phi), -radius * std::cos(phi), std::sin(phi), -std::cos(phi)});
    }
    Mesh m;
    lathe(m, {run});
    return m.geometry();
}

osg::ref_ptr<osg::Geometry> cone(double h, double r)
{
    // A top radius of 0 makes the wall end at the apex, and the top cap run is skipped.
    return cylinder(h, r, 0);
}

osg::ref_ptr<osg::Geometry> cylinder(double h, double rb, double rt)
{
    const double y0 = -h / 2, y1 = h / 2;
    std::vector<std::vector<ProfilePoint>> runs;
    // Bottom disc, wall and top disc are separate runs, so the rims get two vertices each, with
    // the disc's and the wall's normals.
    runs.push_back({{0, y0, 0, -1}, {rb, y0, 0, -1}});
    runs.push_back({along(rb, y0, rt - rb, h), along(rt, y1, rt - rb, h)});
    if (rt > 0) runs.push_back({{rt, y1, 0, 1}, {0, y1, 0, 1}});
    Mesh m;
    lathe(m, runs);
    return m.geometry();
}

osg::ref_ptr<osg::Geometry> torus(double major, double minor)
{
    const int sides = 24;
    std::vector<ProfilePoint> run;
    for (int i = 0; i <= sides; ++i) {
        const double t = 2 * kPi * i / sides;
        // A circle of radius `minor` centred at distance `major` from Y, with outward normals.
        run.push_back({major + minor * std::cos(t), minor * std::sin(t), std::cos(t), std::sin(t)});
    }
    Mesh m;
    lathe(m, {run}, 48);
    // Turned around Y the ring lies in X-Z; a quarter turn about X lays it in X-Y.
    for (osg::Vec3& v : *m.vertices) v.set(v.x(), -v.z(), v.y());
    for (osg::Vec3& n : *m.normals) n.set(n.x(), -n.z(), n.y());
    return m.geometry();
}

osg::ref_ptr<osg::Geometry> dodecahedron()
{
    const double phi = (1 + std::sqrt(5.0)) / 2, iphi = 1 / phi;
    std::vector<osg::Vec3> corners;
    // 20 corners: the 8 of a cube (±1, ±1, ±1) and 12 on cyclic permutations of (0, ±1/phi, ±phi),
    // all at distance √3 from the centre.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            for (int sz : {-1, 1}) corners.emplace_back(sx, sy, sz);
            corners.emplace_back(0, sx * iphi, sy * phi);
            corners.emplace_back(sx * iphi, sy * phi, 0);
            corners.emplace_back(sx * phi, 0, sy * iphi);
        }
    for (osg::Vec3& c : corners) c /= std::sqrt(3.0);  // circumradius 1
    // The twelve face centres point along the corners of an icosahedron; each
    // face is made of the five corners nearest its direction.
    std::vector<osg::Vec3> normals;
    for (int a : {-1, 1})
        for (int b : {-1, 1}) {
            normals.emplace_back(0, a, b * phi);
            normals.emplace_back(a, b * phi, 0);
            normals.emplace_back(a * phi, 0, b);
        }
    Mesh m;
    for (osg::Vec3 n : normals) {
        n.normalize();
        std::vector<osg::Vec3> face = corners;
        // The five corners with the largest dot product with the face direction are the face's own
        // corners.
        std::partial_sort(face.begin(), face.begin() + 5, face.end(),
                          [&](const osg::Vec3& p, const osg::Vec3& q) { return p * n > q * n; });
        face.resize(5);
        osg::Vec3 centre;
        for (const osg::Vec3& p : face) centre += p;
        centre /= 5;
        const osg::Vec3 u = face[0] - centre;
        const osg::Vec3 v = n ^ u;
        // Ordered by angle in the face plane (axes u and v = n × u), so the fan below goes round
        // the pentagon.
        std::sort(face.begin(), face.end(), [&](const osg::Vec3& p, const osg::Vec3& q) {
            return std::atan2((p - centre) * v, (p - centre) * u) < std::atan2((q - centre) * v, (q - centre) * u);
        });
        // Each face gets its own centre and corners carrying the face normal, keeping edges sharp:
        // 12 faces give 72 vertices and 60 triangles.
        const unsigned c = m.add(centre, n, {0.5f, 0.5f});
        unsigned ids[5];
        for (int i = 0; i < 5; ++i) ids[i] = m.add(face[static_cast<size_t>(i)], n);
        for (int i = 0; i < 5; ++i) m.triangle(c, ids[i], ids[(i + 1) % 5]);
    }
    return m.geometry();
}

namespace {

// A tube along a curve in the X-Y plane, its radius going from `r0` to `r1`,
// open at both ends (they sit inside the body).
void tube(Mesh& m, const std::vector<osg::Vec3>& path, double r0, double r1)
{
    const int sides = 12;
    const unsigned first = static_cast<unsigned>(m.vertices->size());
    for (size_t i = 0; i < path.size(); ++i) {
        // Direction from the neighbours, one-sided at the two ends of the path.
        osg::Vec3 dir = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        dir.normalize();
        const osg::Vec3 side(0, 0, 1);  // perpendicular to the plane of the curve
        // The normals ring the curve in the plane spanned by `out` (in X-Y) and Z.
        const osg::Vec3 out = dir ^ side;
        // Radius goes linearly from r0 at the first point to r1 at the last.
        const double radius = r0 + (r1 - r0) * double(i) / double(path.size() - 1);
        for (int k = 0; k <= sides; ++k) {
            const double a = 2 * kPi * k / sides;
            const osg::Vec3 n = out * float(std::cos(a)) + side * float(std::sin(a));
            m.add(path[i] + n * float(radius), n);
        }
    }
    const unsigned stride = sides + 1;
    for (unsigned i = 0; i + 1 < path.size(); ++i)
        for (unsigned k = 0; k < static_cast<unsigned>(sides); ++k) {
            const unsigned a = first + i * stride + k, b = a + stride;
            m.quad(a, b, b + 1, a + 1);
        }
}

// A smooth curve through `points` (Catmull-Rom), `steps` pieces between two.
std::vector<osg::Vec2d> smoothCurve(const std::vector<osg::Vec2d>& points, int steps)
{
    std::vector<osg::Vec2d> out;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // Ends are clamped: the first piece uses p1 as p0, the last uses p2 as p3.
        const osg::Vec2d p0 = points[i > 0 ? i - 1 : 0], p1 = points[i], p2 = points[i + 1];
        const osg::Vec2d p3 = points[std::min(i + 2, n - 1)];
        for (int k = 0; k < steps; ++k) {
            // t = 0 gives p1 exactly, and t stays below 1, so the final point is appended after
            // the loop: 8 points at 4 steps give 7 × 4 + 1 = 29.
            const double t = double(k) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5);
        }
    }
    out.push_back(points.back());
    return out;
}

// A profile through (r, y) points, with normals from the neighbours.
std::vector<ProfilePoint> smoothProfile(const std::vector<osg::Vec2d>& points, double scale, double shift)
{
    const std::vector<osg::Vec2d> curve = smoothCurve(points, 4);
    std::vector<ProfilePoint> run;
    for (size_t i = 0; i < curve.size(); ++i) {
        const osg::Vec2d d = curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0];
        // Maps teapot units to the scene: height 0 becomes shift, height 3.15 becomes shift + 1.
        run.push_back(along(curve[i].x() * scale, curve[i].y() * scale + shift, d.x(), d.y()));
    }
    return run;
}

}  // namespace

osg::ref_ptr<osg::Geometry> teapot()
{
    // The classic shape, drawn in units where it stands 3.15 high: a body of
    // revolution, a lid with its knob, a spout on +X and a handle on -X.
    const double s = 1 / 3.15, shift = -0.5;
    Mesh m;
    // Flat bottom disc reaching out to the body's first radius 1.5.
    const std::vector<ProfilePoint> bottom = {{0, shift, 0, -1}, {1.5 * s, shift, 0, -1}};
    const std::vector<osg::Vec2d> body = {{1.5, 0},   {1.75, 0.12}, {1.95, 0.45}, {2.0, 0.9},
                                          {1.9, 1.5}, {1.7, 1.95},  {1.5, 2.2},   {1.4, 2.25}};
    const std::vector<osg::Vec2d> lid = {{1.4, 2.25}, {1.3, 2.3}, {0.8, 2.45}, {0.3, 2.6}, {0.2, 2.7},
                                         {0.4, 2.85}, {0.35, 3.05}, {0.15, 3.13}, {0, 3.15}};
    // The body ends and the lid begins at (1.4, 2.25), so the two runs meet.
    lathe(m, {bottom, smoothProfile(body, s, shift), smoothProfile(lid, s, shift)});
    auto path = [&](const std::vector<osg::Vec2d>& points, double sign) {
        std::vector<osg::Vec3> out;
        for (const osg::Vec2d& p : smoothCurve(points, 4))
            out.emplace_back(float(sign * p.x() * s), float(p.y() * s + shift), 0.f);
        return out;
    };
    // The spout tapers from 0.35 to 0.15 on +X; the handle, mirrored to -X by sign -1, keeps
    // radius 0.12.
    tube(m, path({{1.6, 0.6}, {2.3, 0.8}, {2.6, 1.4}, {2.8, 2.0}, {3.1, 2.35}}, 1), 0.35 * s, 0.15 * s);
    tube(m, path({{1.45, 2.0}, {2.3, 2.0}, {2.75, 1.75}, {2.7, 1.2}, {2.3, 0.75}, {1.7, 0.55}}, -1), 0.12 * s,
         0.12 * s);
    return m.geometry();
}

osg::ref_ptr<osg::Geometry> plane(double width, double height, int xTiles, int yTiles)
{
    Mesh m;
    // Texture coordinates run up to the tile counts, so a repeating texture shows xTiles by yTiles
    // times.
    const float w = float(width / 2), h = float(height / 2), u = float(xTiles), v = float(yTiles);
    const osg::Vec3 n(0, 0, 1);
    m.quad(m.add({-w, -h, 0}, n, {0, 0}), m.add({w, -h, 0}, n, {u, 0}), m.add({w, h, 0}, n, {u, v}),
           m.add({-w, h, 0}, n, {0, v}));
    return m.geometry();
}

osg::ref_ptr<osg::Geometry> line()
{
    osg::ref_ptr<osg::Geometry> g = new osg::Geometry;
    g->setUseVertexBufferObjects(true);
    g->setUseDisplayList(false);
    // No vertices and a strip of count 0: nothing is drawn until points are added; the colour is
    // black for the whole line.
    g->setVertexArray(new osg::Vec3Array);
    osg::ref_ptr<osg::Vec4Array> colour = new osg::Vec4Array;
    colour->push_back(osg::Vec4(0, 0, 0, 1));
    g->setColorArray(colour, osg::Array::BIND_OVERALL);
    g->addPrimitiveSet(new osg::DrawArrays(GL_LINE_STRIP, 0, 0));
    return g;
}

}  // namespace zx::shapes
