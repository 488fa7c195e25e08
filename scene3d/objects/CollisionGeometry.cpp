/*
 * Decides whether two collision bodies touch. touch first rejects the pair by the axis-aligned
 * bounds each Body keeps in low and high, filled by Body::bound, then orders the pair so the shape
 * earlier in Faces, Ellipsoid, Box, everything else comes first, and dispatches on it. Triangle
 * meshes are tested triangle by triangle, ellipsoids are mapped into a space where they become the
 * unit ball, boxes and triangles are tested by separating axes, and spheres and points by the
 * distance of their centres. Every test allows a tolerance scaled to the size of the coordinates
 * involved.
 */
#include "scene3d/objects/CollisionGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zx::collide {

namespace {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length2(Vec3 a) { return dot(a, a); }
// Picks x, y or z by index 0, 1 or 2.
double component(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// A 3x3 matrix by its columns.
struct Mat3 {
    // c[i] is column i, so apply weights each column by the matching component of v.
    Vec3 c[3];
    Vec3 apply(Vec3 v) const { return c[0] * v.x + c[1] * v.y + c[2] * v.z; }
};

// The inverse of `m`; false when it is (nearly) singular.
bool inverse(const Mat3& m, Mat3& out)
{
    // Rows of the inverse are the cross products of the columns over the determinant.
    const Vec3 r0 = cross(m.c[1], m.c[2]), r1 = cross(m.c[2], m.c[0]), r2 = cross(m.c[0], m.c[1]);
    // The determinant is the triple product c0 · (c1 × c2).
    const double det = dot(m.c[0], r0);
    const double scale = std::sqrt(length2(m.c[0]) * length2(m.c[1]) * length2(m.c[2]));
    // The limit is relative to the product of the column lengths, so scaling every axis alike does
    // not change the verdict; the comparison is written negated so that a NaN determinant also
    // fails.
    if (!(std::abs(det) > 1e-12 * scale) || !std::isfinite(det)) return false;
    const double k = 1 / det;
    // Row i of the inverse is r_i scaled by 1/det; as columns are stored, column j gathers the
    // j-th components of the three rows.
    out.c[0] = Vec3{r0.x, r1.x, r2.x} * k;
    out.c[1] = Vec3{r0.y, r1.y, r2.y} * k;
    out.c[2] = Vec3{r0.z, r1.z, r2.z} * k;
    return true;
}

// How far apart two shapes may be and still touch: float rounding of the
// objects' values and of the tessellated solids.
double tolerance(const Body& a, const Body& b)
{
    // Starting from 1 keeps an absolute floor of 1e-5 near the origin; bounds reaching 2000 on any
    // axis give 0.02.
    double m = 1;
    for (const Body* body : {&a, &b})
        for (Vec3 v : {body->low, body->high}) m = std::max({m, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    return 1e-5 * m;
}

// ---- triangles ---------------------------------------------------------------

// The point of triangle abc nearest to p.
Vec3 nearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c)
{
    // The tests below walk the regions around the triangle in turn: vertex a, vertex b, edge ab,
    // vertex c, edge ac, edge bc, and finally the interior, found from barycentric weights.
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const double d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    // vc, the weight of c, is not positive, and p projects between a and b: the nearest point lies
    // on edge ab.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const double d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denom = va + vb + vc;
    // For a triangle of no area the weights sum to zero (or NaN), and a is returned rather than
    // dividing by it.
    if (!(std::abs(denom) > 0)) return a;  // a degenerate triangle
    return a + ab * (vb / denom) + ac * (vc / denom);
}

bool sphereTouchesTriangle(Vec3 centre, double radius, const Vec3* t, double eps)
{
    // The tolerance widens the radius; the squares are compared to avoid a square root, and a
    // radius of 0 tests a point.
    const double r = radius + eps;
    return length2(nearestOnTriangle(centre, t[0], t[1], t[2]) - centre) <= r * r;
}

// ---- convex polytopes by separating axes -------------------------------------

struct Polytope {
    // Fixed room for the largest case of each list: 8 corners of a box, 4 normals of a triangle, 3
    // edge directions of either; the counts say how many are used.
    std::array<Vec3, 8> corners;
    int cornerCount = 0;
    std::array<Vec3, 4> normals;  // candidate axes of its own
    int normalCount = 0;
    std::array<Vec3, 3> edges;  // edge directions, crossed with the other's
    int edgeCount = 0;
};

std::array<Vec3, 8> boxCorners(const Body& b)
{
    std::array<Vec3, 8> out;
    // Bits 0, 1 and 2 of i choose the sign along axes 0, 1 and 2, so i = 5 is centre + a0 − a1 +
    // a2; the axes are half-extent vectors.
    for (int i = 0; i < 8; ++i)
        out[i] = b.centre + b.axes[0] * ((i & 1) ? 1 : -1) + b.axes[1] * ((i & 2) ? 1 : -1) +
                 b.axes[2] * ((i & 4) ? 1 : -1);
    return out;
}

Polytope boxPolytope(const Body& b)
{
    Polytope p;
    p.corners = boxCorners(b);
    p.cornerCount = 8;
    // Each face normal is the cross product of the other two axes, which stays correct when the
    // axes are not at right angles.
    p.normals = {cross(b.axes[1], b.axes[2]), cross(b.axes[2], b.axes[0]), cross(b.axes[0], b.axes[1])};
    p.normalCount = 3;
    p.edges = {b.axes[0], b.axes[1], b.axes[2]};
    p.edgeCount = 3;
    return p;
}

Polytope trianglePolytope(const Vec3* t)
{
    Polytope p;
    p.corners[0] = t[0], p.corners[1] = t[1], p.corners[2] = t[2];
    p.cornerCount = 3;
    p.edges = {t[1] - t[0], t[2] - t[1], t[0] - t[2]};
    p.edgeCount = 3;
    // The triangle's face normal, from its first two edges.
    const Vec3 n = cross(p.edges[0], p.edges[1]);
    // The in-plane normals of the edges separate triangles lying in one plane.
    p.normals = {n, cross(n, p.edges[0]), cross(n, p.edges[1]), cross(n, p.edges[2])};
    p.normalCount = 4;
    return p;
}

// Whether the projections of a and b on `axis` are apart by more than eps.
bool separatedOn(Vec3 axis, const Polytope& a, const Polytope& b, double eps)
{
    const double len2 = length2(axis);
    // Parallel edges cross to a near-zero axis, which cannot separate anything; it counts as not
    // separating so the search goes on.
    if (!(len2 > 1e-24)) return false;
    const Vec3 n = axis * (1 / std::sqrt(len2));
    double aLow = dot(n, a.corners[0]), aHigh = aLow, bLow = dot(n, b.corners[0]), bHigh = bLow;
    for (int i = 1; i < a.cornerCount; ++i) {
        const double d = dot(n, a.corners[i]);
        aLow = std::min(aLow, d), aHigh = std::max(aHigh, d);
    }
    for (int i = 1; i < b.cornerCount; ++i) {
        const double d = dot(n, b.corners[i]);
        bLow = std::min(bLow, d), bHigh = std::max(bHigh, d);
    }
    // Overlapping projections, or a gap no wider than eps, count as not separated.
    return aLow > bHigh + eps || bLow > aHigh + eps;
}

bool polytopesTouch(const Polytope& a, const Polytope& b, double eps)
{
    // The shapes touch only if no candidate axis separates them: each one's own normals, then
    // every cross product of an edge of one with an edge of the other; two triangles try 4 + 4 + 9
    // axes.
    for (int i = 0; i < a.normalCount; ++i)
        if (separatedOn(a.normals[i], a, b, eps)) return false;
    for (int i = 0; i < b.normalCount; ++i)
        if (separatedOn(b.normals[i], a, b, eps)) return false;
    for (int i = 0; i < a.edgeCount; ++i)
        for (int j = 0; j < b.edgeCount; ++j)
            if (separatedOn(cross(a.edges[i], b.edges[j]), a, b, eps)) return false;
    return true;
}

// The box's 12 triangles, two per face.
std::array<Vec3, 36> boxTriangles(const std::array<Vec3, 8>& c)
{
    // Each entry lists one face's corners in order round it, by the bit numbering of boxCorners:
    // {0, 1, 3, 2} has bit 2 clear, the face on the −axes[2] side; each face splits into triangles
    // (f0, f1, f2) and (f0, f2, f3).
    static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    std::array<Vec3, 36> out;
    int k = 0;
    for (const auto& f : faces)
        for (int corner : {f[0], f[1], f[2], f[0], f[2], f[3]}) out[k++] = c[corner];
    return out;
}

// Whether p lies inside the box (its corners map to the unit cube).
bool insideBox(Vec3 p, const Body& box, double eps)
{
    Mat3 inv;
    if (!inverse(Mat3{{box.axes[0], box.axes[1], box.axes[2]}}, inv)) return false;
    // q is p in the box's own coordinates, where its corners lie at ±1 on each axis.
    const Vec3 q = inv.apply(p - box.centre);
    const double limit = 1 + eps;
    return std::abs(q.x) <= limit && std::abs(q.y) <= limit && std::abs(q.z) <= limit;
}

bool sphereTouchesBox(Vec3 centre, double radius, const Body& box, double eps)
{
    // A sphere wholly inside the box meets none of its face triangles, so the centre is tested
    // first.
    if (insideBox(centre, box, eps)) return true;
    const auto t = boxTriangles(boxCorners(box));
    for (int i = 0; i < 36; i += 3)
        if (sphereTouchesTriangle(centre, radius, &t[i], eps)) return true;
    return false;
}

// ---- ellipsoids ----------------------------------------------------------------

// The eigenvalues and eigenvectors (columns of v) of the symmetric matrix a,
// by Jacobi rotations.
void symmetricEigen(double a[3][3], double values[3], double v[3][3])
{
    // v starts as the identity and gathers every rotation, so its columns end as the eigenvectors.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v[i][j] = i == j ? 1 : 0;
    for (int sweep = 0; sweep < 32; ++sweep) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        const double diag = a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
        // Stops once the off-diagonal part is negligible beside the diagonal, or after 32 sweeps;
        // an all-zero matrix stops at once.
        if (!(off > 1e-30 * diag)) break;
        for (int p = 0; p < 2; ++p)
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0) continue;
                // theta fixes the rotation that zeroes a[p][q]; t is its tangent, the smaller
                // root, which keeps the rotation under 45 degrees.
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < 3; ++k) {
                    const double akp = a[k][p], akq = a[k][q];
                    // The rotation is applied to the columns, then to the rows, so a stays
                    // symmetric.
                    a[k][p] = c * akp - s * akq, a[k][q] = s * akp + c * akq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk, a[q][k] = s * apk + c * aqk;
                }
                for (int k = 0; k < 3; ++k) {
                    const double vkp = v[k][p], vkq = v[k][q];
                    v[k][p] = c * vkp - s * vkq, v[k][q] = s * vkp + c * vkq;
                }
            }
    }
    for (int i = 0; i < 3; ++i) values[i] = a[i][i];
}

// The distance from the origin to the solid ellipsoid centre + m·(unit ball);
// 0 when the origin lies inside.
double distanceToEllipsoid(Vec3 centre, const Mat3& m)
{
    // Principal axes: the eigenvectors of m·mᵀ, semi-axes the roots of its eigenvalues.
    double q[3][3], values[3], v[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            q[i][j] = 0;
            // q = m·mᵀ, the sum of the outer products of m's columns.
            for (int k = 0; k < 3; ++k) q[i][j] += component(m.c[k], i) * component(m.c[k], j);
        }
    symmetricEigen(q, values, v);
    double e[3], y[3];
    for (int i = 0; i < 3; ++i) {
        // The floor keeps a flat ellipsoid's semi-axes positive, so the divisions below stay
        // finite.
        e[i] = std::sqrt(std::max(values[i], 1e-30));
        const Vec3 axis{v[0][i], v[1][i], v[2][i]};
        // Taking absolute values is allowed because the ellipsoid is symmetric about each
        // principal axis.
        y[i] = std::abs(dot(axis, centre));  // the origin seen from the centre, by symmetry in the first octant
    }
    double inside = 0;
    for (int i = 0; i < 3; ++i) inside += (y[i] / e[i]) * (y[i] / e[i]);
    // The origin lies inside or on the surface.
    if (inside <= 1) return 0;
    // The nearest point is e²·y/(t + e²) for the root t > 0 of
    // Σ (e·y/(t + e²))² = 1, which decreases in t: bisection.
    const double emax = std::max({e[0], e[1], e[2]});
    // At hi each term e·y/(t + e²) is at most e·y/(emax·|y|), so the sum is at most 1: the root
    // lies in [lo, hi].
    double lo = 0, hi = emax * std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    // 80 halvings narrow the interval by a factor of 2^80.
    for (int it = 0; it < 80; ++it) {
        const double t = (lo + hi) / 2;
        double f = 0;
        for (int i = 0; i < 3; ++i) {
            const double r = e[i] * y[i] / (t + e[i] * e[i]);
            f += r * r;
        }
        (f > 1 ? lo : hi) = t;
    }
    const double t = (lo + hi) / 2;
    double d2 = 0;
    for (int i = 0; i < 3; ++i) {
        // x is the nearest point in principal coordinates; the distance is from y to it.
        const double x = e[i] * e[i] * y[i] / (t + e[i] * e[i]);
        d2 += (y[i] - x) * (y[i] - x);
    }
    return std::sqrt(d2);
}

// An ellipsoid body seen as the unit ball: the map back to that space.
struct UnitSpace {
    Vec3 centre;
    Mat3 inv;
    // Takes a world point into the space where the ellipsoid is the unit ball at the origin.
    Vec3 map(Vec3 p) const { return inv.apply(p - centre); }
};

bool unitSpaceOf(const Body& e, UnitSpace& out)
{
    out.centre = e.centre;
    // Fails for a flat ellipsoid, whose axes have no inverse; the callers then report no touch.
    return inverse(Mat3{{e.axes[0], e.axes[1], e.axes[2]}}, out.inv);
}

// Tolerance in unit space: eps along the ellipsoid's longest half-extent.
// (Over its shortest one, a flat ellipsoid would touch everything.)
double unitTolerance(const Body& e, double eps)
{
    const double longest = std::sqrt(std::max({length2(e.axes[0]), length2(e.axes[1]), length2(e.axes[2])}));
    // With a longest half-extent of 4 and eps 0.02, the unit-space tolerance is 0.005 plus the
    // 1e-6 floor.
    return 1e-6 + (longest > 0 ? eps / longest : eps);
}

bool ellipsoidTouchesTriangle(const UnitSpace& u, const Vec3* t, double unitEps)
{
    const Vec3 mapped[3] = {u.map(t[0]), u.map(t[1]), u.map(t[2])};
    // The mapping is affine, so the triangle stays a triangle and the test becomes sphere against
    // triangle.
    return sphereTouchesTriangle(Vec3{}, 1, mapped, unitEps);
}

// ---- pairs -------------------------------------------------------------------------

double radiusOf(const Body& b) { return b.shape == CollisionShape::Sphere ? b.radius : 0; }

bool boxesApart(Vec3 aLow, Vec3 aHigh, Vec3 bLow, Vec3 bHigh, double eps)
{
    // Apart if separated by more than eps along any one world axis.
    return aLow.x > bHigh.x + eps || bLow.x > aHigh.x + eps || aLow.y > bHigh.y + eps || bLow.y > aHigh.y + eps ||
           aLow.z > bHigh.z + eps || bLow.z > aHigh.z + eps;
}

void triangleBound(const Vec3* t, Vec3& low, Vec3& high)
{
    low = high = t[0];
    for (int i = 1; i < 3; ++i) {
        low = {std::min(low.x, t[i].x), std::min(low.y, t[i].y), std::min(low.z, t[i].z)};
        high = {std::max(high.x, t[i].x), std::max(high.y, t[i].y), std::max(high.z, t[i].z)};
    }
}

// Whether one triangle touches the convex body `c` (anything but faces).
bool triangleTouchesConvex(const Vec3* t, const Body& c, double eps)
{
    switch (c.shape) {
    case CollisionShape::Point:
    case CollisionShape::Sphere: return sphereTouchesTriangle(c.centre, radiusOf(c), t, eps);
    case CollisionShape::Box: return polytopesTouch(trianglePolytope(t), boxPolytope(c), eps);
    case CollisionShape::Ellipsoid: {
        UnitSpace u;
        if (!unitSpaceOf(c, u)) return false;
        return ellipsoidTouchesTriangle(u, t, unitTolerance(c, eps));
    }
    default: return false;
    }
}

bool facesTouch(const Body& f, const Body& other, double eps)
{
    // triangles is a flat list, three vertices per triangle.
    const size_t count = f.triangles.size() / 3;
    for (size_t i = 0; i < count; ++i) {
        const Vec3* t = &f.triangles[3 * i];
        Vec3 low, high;
        triangleBound(t, low, high);
        // Each triangle's own bound is tested against the other body's before any exact test.
        if (boxesApart(low, high, other.low, other.high, eps)) continue;
        if (other.shape != CollisionShape::Faces) {
            if (triangleTouchesConvex(t, other, eps)) return true;
            continue;
        }
        const Polytope mine = trianglePolytope(t);
        const size_t otherCount = other.triangles.size() / 3;
        // Two meshes compare every pair of triangles whose bounds overlap, so the cost grows with
        // the product of their counts.
        for (size_t j = 0; j < otherCount; ++j) {
            const Vec3* u = &other.triangles[3 * j];
            Vec3 ulow, uhigh;
            triangleBound(u, ulow, uhigh);
            if (boxesApart(low, high, ulow, uhigh, eps)) continue;
            if (polytopesTouch(mine, trianglePolytope(u), eps)) return true;
        }
    }
    return false;
}

bool ellipsoidTouches(const Body& e, const Body& other, double eps)
{
    UnitSpace u;
    if (!unitSpaceOf(e, u)) return false;
    const double unitEps = unitTolerance(e, eps);
    switch (other.shape) {
    // A point touches when its unit-space distance from the origin is at most 1.
    case CollisionShape::Point: return std::sqrt(length2(u.map(other.centre))) <= 1 + unitEps;
    case CollisionShape::Sphere:
    case CollisionShape::Ellipsoid: {
        // The other ellipsoid (a sphere is one) in the unit space of the first.
        Mat3 m;
        for (int i = 0; i < 3; ++i) {
            // A sphere stands in as an ellipsoid with its radius along x, y and z.
            const Vec3 axis = other.shape == CollisionShape::Sphere
                                  ? Vec3{i == 0 ? other.radius : 0, i == 1 ? other.radius : 0, i == 2 ? other.radius : 0}
                                  : other.axes[i];
            m.c[i] = u.inv.apply(axis);
        }
        // The mapped body is still an ellipsoid; the two touch when its distance from the origin,
        // the unit ball's centre, is at most 1.
        return distanceToEllipsoid(u.map(other.centre), m) <= 1 + unitEps;
    }
    case CollisionShape::Box: {
        // An ellipsoid inside the box meets none of its face triangles; its centre inside the box
        // catches that case.
        if (insideBox(e.centre, other, eps)) return true;
        const auto t = boxTriangles(boxCorners(other));
        for (int i = 0; i < 36; i += 3)
            if (ellipsoidTouchesTriangle(u, &t[i], unitEps)) return true;
        return false;
    }
    // A Faces body never reaches here, as touch ranks Faces first.
    default: return false;
    }
}

}  // namespace

// touch rejects pairs by low and high, so this has to run after the body's centre, axes, radius or
// triangles change.
void Body::bound()
{
    switch (shape) {
    case CollisionShape::Point:
    case CollisionShape::Sphere: {
        const double r = radiusOf(*this);
        low = centre - Vec3{r, r, r};
        high = centre + Vec3{r, r, r};
        break;
    }
    case CollisionShape::Ellipsoid:
    case CollisionShape::Box: {
        // A box's reach along an axis is the sum of its half-extents'; an
        // ellipsoid's is the length of their components.
        Vec3 reach;
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = axes[i];
            if (shape == CollisionShape::Box) {
                // Box axes (1, 1, 0), (0, 2, 0), (0, 0, 3) reach 1 along x, 3 along y and 3 along
                // z.
                reach = reach + Vec3{std::abs(a.x), std::abs(a.y), std::abs(a.z)};
            } else {
                reach = reach + Vec3{a.x * a.x, a.y * a.y, a.z * a.z};
            }
        }
        // An ellipsoid reaches the root of the summed squares along each world axis.
        if (shape == CollisionShape::Ellipsoid) reach = {std::sqrt(reach.x), std::sqrt(reach.y), std::sqrt(reach.z)};
        low = centre - reach;
        high = centre + reach;
        break;
    }
    case CollisionShape::Faces:
        if (triangles.empty()) {
            // An empty mesh collapses to its centre.
            low = high = centre;
            break;
        }
        low = high = triangles[0];
        for (const Vec3& v : triangles) {
            low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
            high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
        }
        break;
    default: low = high = centre; break;
    }
}

bool touch(const Body& a, const Body& b)
{
    // A body of no shape never touches anything.
    if (a.shape == CollisionShape::None || b.shape == CollisionShape::None) return false;
    const double eps = tolerance(a, b);
    if (boxesApart(a.low, a.high, b.low, b.high, eps)) return false;
    // One order per pair of shapes: the first shape of the order below.
    const Body* p = &a;
    const Body* q = &b;
    auto rank = [](CollisionShape s) {
        switch (s) {
        case CollisionShape::Faces: return 0;
        case CollisionShape::Ellipsoid: return 1;
        case CollisionShape::Box: return 2;
        default: return 3;
        }
    };
    // Ranking makes each pair of shapes take one path whichever order it is given in: a box with a
    // mesh is always tested from the mesh.
    if (rank(q->shape) < rank(p->shape)) std::swap(p, q);
    switch (p->shape) {
    case CollisionShape::Faces: return facesTouch(*p, *q, eps);
    case CollisionShape::Ellipsoid: return ellipsoidTouches(*p, *q, eps);
    case CollisionShape::Box:
        if (q->shape == CollisionShape::Box) return polytopesTouch(boxPolytope(*p), boxPolytope(*q), eps);
        // With the box ranked first, q is a sphere or a point (radius 0).
        return sphereTouchesBox(q->centre, radiusOf(*q), *p, eps);
    default: {
        // The remaining pairs are spheres and points: they touch when the centres are no further
        // apart than the radii plus eps.
        const double r = radiusOf(*p) + radiusOf(*q) + eps;
        return length2(p->centre - q->centre) <= r * r;
    }
    }
}

}  // namespace zx::collide
