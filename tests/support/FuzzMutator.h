// Seeded mutations of sample files, for the fuzz tests of every reader of outside data.
//
// How to use it: hand the constructor a few good inputs (usually the fixture files a parser's other tests read)
// and a number, then call Next() a fixed number of times and feed each result to the parser's in-memory entry
// point, asserting only what must hold for any input: no crash (the ASan tree catches that), no hang, and output
// the rest of the program can read. Each Next() starts from one of the seeds and applies one to eight mutations:
// bit flips, byte changes, insertions and deletions (a cut tail among them), splices of pieces of any seed, and
// runs of bytes that parsers trip on (NUL, line ends, quotes, angle brackets, digits, 0x80, 0xFF). The same
// seeds and number give the same inputs on every machine, so a failing case is reproduced by rerunning the test;
// print the case index (and the input, when it is small) in the assertion message.
//
//     fixture::FuzzMutator mutator({ReadFile(fixtures + "a.txt"), ReadFile(fixtures + "b.txt")}, 15);
//     for (int i = 0; i < 3000; ++i)
//     {
//         const std::string input = mutator.Next();
//         ...parse input, check the invariant, with << "case " << i...
//     }
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture
{
class FuzzMutator
{
public:
    FuzzMutator(std::vector<std::string> seeds, std::uint64_t seed) : m_Seeds(std::move(seeds)), m_State(seed) {}

    // The next input: a mutated copy of one seed.
    std::string Next()
    {
        std::string input = m_Seeds.empty() ? std::string() : m_Seeds[Below(m_Seeds.size())];
        const std::size_t mutations = 1 + Below(8);
        for (std::size_t i = 0; i < mutations; ++i)
            Mutate(input);
        return input;
    }

private:
    // SplitMix64: small, fast and the same everywhere, unlike the standard library's distributions.
    std::uint64_t Random()
    {
        std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, n); 0 when n is 0.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Random() % n); }

    // Mostly short, now and then long: parsers fail differently on one odd byte and on a thousand.
    std::size_t Length() { return Below(4) == 0 ? 1 + Below(1024) : 1 + Below(8); }

    void Mutate(std::string& s)
    {
        static const char kSpecial[] = {'\0', '\n', '\r', '\t', ' ', '"', '\'', '<', '>', '&', '/', '\\', '-',
                                        '=', ':', '.', '0', '9', '\x7F', '\x80', '\xBF', '\xC0', '\xFF'};
        switch (Below(6))
        {
        case 0: // flip one bit
            if (!s.empty())
                s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1: // replace one byte with any byte
            if (!s.empty())
                s[Below(s.size())] = static_cast<char>(Random());
            break;
        case 2: // insert random bytes
        {
            const std::size_t at = Below(s.size() + 1);
            std::string bytes(Length(), '\0');
            for (char& c : bytes)
                c = static_cast<char>(Random());
            s.insert(at, bytes);
            break;
        }
        case 3: // delete a range, or cut the tail
        {
            if (s.empty())
                break;
            const std::size_t at = Below(s.size());
            s.erase(at, Below(3) == 0 ? std::string::npos : Length());
            break;
        }
        case 4: // splice in a piece of some seed, inserted or written over what is there
        {
            if (m_Seeds.empty())
                break;
            const std::string& from = m_Seeds[Below(m_Seeds.size())];
            const std::size_t start = Below(from.size());
            const std::string piece = from.substr(start, Length());
            const std::size_t at = Below(s.size() + 1);
            if (Below(2) == 0)
                s.insert(at, piece);
            else
                s.replace(at, piece.size(), piece);
            break;
        }
        default: // a run of one byte parsers trip on
            s.insert(Below(s.size() + 1), Length(), kSpecial[Below(sizeof kSpecial)]);
            break;
        }
    }

    std::vector<std::string> m_Seeds;
    std::uint64_t m_State;
};
} // namespace fixture
