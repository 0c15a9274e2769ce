/*
 * Reads SVG path data from front to back into closed curves made of straight pieces. Read finds
 * each command, and Follow consumes its operands and moves the pen. Curves and arcs are cut into
 * short lines that all go through LineTo, the one place where knots are added and y is flipped.
 * The reader's own positions stay in path coordinates, with y down. Malformed input ends in an
 * exception, with no partial result.
 */
#include <charconv>

#include "tools/cook/geometry/outline.h"

namespace doors {
namespace {

// Path data has no unit of its own, so curves are cut by how far they turn.
constexpr float kStepAngle = glm::radians(12.f);

// The signed angle from a to b, at most half a turn either way.
float Turn(Vec2 a, Vec2 b) { return std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)); }

// Holds a view of the caller's text and uses it up, so the text must outlive the reader and each
// reader serves one Read.
class PathReader {
public:
    explicit PathReader(std::string_view data) : m_Rest(data) {}

    std::vector<Curve> Read() {
        char command = 0;
        while (SkipSpace()) {
            if (std::isalpha(static_cast<unsigned char>(m_Rest[0]))) {
                command = Take();
            } else if (std::toupper(command) == 'M') {
                // Further pairs after a move are lines: "M 0 0 10 0 10 10" makes one move and two
                // lines.
                command = command == 'M' ? 'L' : 'l';
            } else if (std::toupper(command) == 'Z') {
                // Z consumes no operands, so repeating it before a number would loop for ever.
                Fail();
            }
            Follow(command);
        }
        return m_Curves;
    }

private:
    void Follow(char command) {
        char kind = std::toupper(command);
        if (m_Curves.empty() && kind != 'M') Fail();
        // Fixed once per command, so all the points of a relative curve are measured from where it
        // began.
        m_Origin = kind == command ? Vec2(0) : m_Pen;
        Vec2 from = m_Pen;
        // Reflects the last control point through the pen if the previous command was of the same
        // family. Pen (10, 0) and control (8, 3) give (12, -3).
        auto mirrored = [&](std::string_view after) {
            return after.find(m_Last) != after.npos ? 2.f * from - m_Control : from;
        };
        if (kind == 'M' || m_Last == 'Z') m_Curves.push_back({{}, true});
        // Drawing on after Z without a move starts a new curve at the old starting point.
        if (kind != 'M' && m_Last == 'Z') LineTo(m_Start);
        switch (kind) {
            case 'M': LineTo(m_Start = Point()); break;
            case 'L': LineTo(Point()); break;
            case 'H': LineTo({m_Origin.x + Number(), from.y}); break;
            case 'V': LineTo({from.x, m_Origin.y + Number()}); break;
            case 'C':
            case 'S': {
                // Has to come before m_Control is overwritten, since mirroring reads the old one.
                Vec2 first = kind == 'C' ? Point() : mirrored("CS");
                m_Control = Point();
                CurveTo(first, m_Control, Point());
                break;
            }
            case 'Q':
            case 'T': {
                m_Control = kind == 'Q' ? Point() : mirrored("QT");
                Vec2 to = Point();
                // A quadratic curve as a cubic: from 0 through control 3 to 6, the two controls
                // are at 2 and 4.
                CurveTo(glm::mix(from, m_Control, 2 / 3.f), glm::mix(to, m_Control, 2 / 3.f), to);
                break;
            }
            case 'A': Arc(); break;
            case 'Z': m_Pen = m_Start; break;
            default: Fail();
        }
        m_Last = kind;
    }

    void LineTo(Vec2 to) {
        m_Curves.back().knots.push_back({{to.x, -to.y, 0}});
        m_Pen = to;
    }

    void CurveTo(Vec2 a, Vec2 b, Vec2 to) {
        Vec2 from = m_Pen;
        // Adds up the bends of the control polygon. A total of 90 degrees at 12 a step makes 8
        // steps.
        float turn = std::abs(Turn(a - from, b - a)) + std::abs(Turn(b - a, to - b));
        int steps = std::max(4, static_cast<int>(std::ceil(turn / kStepAngle)));
        for (int step = 1; step <= steps; ++step) {
            float t = static_cast<float>(step) / steps, s = 1 - t;
            LineTo(s * s * s * from + 3 * s * t * (s * a + t * b) + t * t * t * to);
        }
    }

    void Arc() {
        // Braces evaluate from left to right, which keeps the numbers in the order of the text;
        // Point relies on this too.
        Vec2 radii = glm::abs(Vec2{Number(), Number()});
        float tilt = glm::radians(Number());
        bool large = Flag(), forward = Flag();
        Vec2 to = Point();
        if (radii.x > 0 && radii.y > 0 && to != m_Pen) {
            // Worked out where the ellipse is a circle.
            glm::mat2 toPath(radii.x * Vec2(std::cos(tilt), std::sin(tilt)),
                             radii.y * Vec2(-std::sin(tilt), std::cos(tilt)));
            Vec2 start = glm::inverse(toPath) * m_Pen, half = (glm::inverse(toPath) * to - start) / 2.f;
            // The centre's distance from the middle of the chord, in units of half the chord.
            // Where the radii are too small to reach, it is zero, and the ellipse in effect grows
            // to fit.
            float rise = std::sqrt(std::max(1 / glm::dot(half, half) - 1, 0.f)) * (large != forward ? 1 : -1);
            Vec2 center = start + half + rise * Vec2(-half.y, half.x), arm = start - center;
            float sweep = Turn(arm, start + 2.f * half - center);
            // Turn gives the shorter way round. If the flag asks for the other direction, -90
            // degrees becomes 270.
            if (forward != (sweep > 0)) sweep += forward ? 2 * kHalfTurn : -2 * kHalfTurn;
            int steps = std::ceil(std::abs(sweep) / kStepAngle);
            // Stops one step short, so that the last knot is exactly `to`.
            for (int step = 1; step < steps; ++step) {
                float angle = sweep * step / steps;
                LineTo(toPath * (center + arm * std::cos(angle) + Vec2(-arm.y, arm.x) * std::sin(angle)));
            }
        }
        LineTo(to);
    }

    Vec2 Point() { return m_Origin + Vec2{Number(), Number()}; }

    float Number() {
        // from_chars rejects a leading plus. It stops at the first character that cannot belong to
        // the number, so "10-5" reads as 10 and then -5.
        if (SkipSpace() && m_Rest[0] == '+') Take();
        float value = 0;
        auto [end, error] = std::from_chars(m_Rest.begin(), m_Rest.end(), value);
        // from_chars also accepts "inf" and "nan", which have no place in a path.
        if (error != std::errc() || !std::isfinite(value)) Fail();
        m_Rest.remove_prefix(end - m_Rest.begin());
        return value;
    }

    // Takes a single character, because flags may be run together: "0110" is 0, then 1, then the
    // number 10.
    bool Flag() {
        if (!SkipSpace() || (m_Rest[0] != '0' && m_Rest[0] != '1')) Fail();
        return Take() == '1';
    }

    char Take() {
        char first = m_Rest[0];
        m_Rest.remove_prefix(1);
        return first;
    }

    // False at the end of the data.
    bool SkipSpace() {
        // When nothing but separators is left, the search gives npos, and the minimum trims that
        // to the whole rest.
        m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(" ,\t\r\n"), m_Rest.size()));
        return !m_Rest.empty();
    }

    [[noreturn]] void Fail() const {
        throw std::runtime_error(fmt::format("the SVG path is malformed before '{}'", m_Rest.substr(0, 20)));
    }

    std::string_view m_Rest;
    std::vector<Curve> m_Curves;
    Vec2 m_Pen{0}, m_Start{0}, m_Control{0}, m_Origin{0};
    char m_Last = 0;
};

}  // namespace

std::vector<Curve> ParseSvgPath(const std::string& data) { return PathReader(data).Read(); }

}  // namespace doors
