// Builds small plain version 2 pictures, opcode by opcode, for the picture reader's tests.
#pragma once

#include <initializer_list>
#include <vector>

namespace ZOV::test {

// Frame (0, 0, bottom, right), the version and header opcodes, the opcodes added, the end.
class PlainPict {
public:
    PlainPict(int right, int bottom) {
        word(0), word(0), word(0), word(unsigned(bottom)), word(unsigned(right));
        word(0x0011), word(0x02FF), word(0x0C00);
        mBytes.resize(mBytes.size() + 24, 0);
    }
    PlainPict& word(unsigned v) {
        mBytes.push_back(char((v >> 8) & 0xFF));
        mBytes.push_back(char(v & 0xFF));
        return *this;
    }
    PlainPict& words(std::initializer_list<unsigned> vs) {
        for (unsigned v : vs) word(v);
        return *this;
    }
    PlainPict& bytes(std::initializer_list<unsigned> vs) {
        for (unsigned v : vs) mBytes.push_back(char(v & 0xFF));
        return *this;
    }
    // Opcodes start on even offsets.
    PlainPict& align() {
        if (mBytes.size() & 1) mBytes.push_back(0);
        return *this;
    }
    std::vector<char> end() {
        align();
        std::vector<char> b = mBytes;
        b.push_back(0), b.push_back(char(0xFF));
        return b;
    }
    std::vector<char> unfinished() const { return mBytes; }
    size_t size() const { return mBytes.size(); }

private:
    std::vector<char> mBytes;
};

}  // namespace ZOV::test
