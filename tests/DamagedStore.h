#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Korvel {

/// Damages the entry of a key in the index of a store's keys as a bit that flips on the disk may: the type of the
/// row number that it points to becomes one that no value has. The file still opens, passes its quick check and reads
/// whole, since the rows are read from the table, but every commit of the key fails as damaged.
inline void DamageIndexEntry(const std::filesystem::path& file, const std::string& key) {
    constexpr unsigned char IndexLeaf = 0x0a, NoValue = 10;
    constexpr std::size_t FileHeader = 100, PageHeader = 8;
    std::ifstream input(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(input), {}};
    input.close();
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
    const auto varint = [&](std::size_t& at) {
        std::uint64_t value = 0;
        for (int length = 1; length <= 9; ++length) {
            const unsigned char next = byte(at++);
            if (length == 9)
                return value << 8 | next;
            value = value << 7 | (next & 0x7f);
            if (next < 0x80)
                break;
        }
        return value;
    };

    const std::size_t pageSize = byte(16) << 8 | byte(17);
    for (std::size_t page = 0; page < bytes.size(); page += pageSize) {
        const std::size_t header = page == 0 ? FileHeader : page;
        if (byte(header) != IndexLeaf)
            continue;
        for (std::size_t cell = 0, cells = byte(header + 3) << 8 | byte(header + 4); cell < cells; ++cell) {
            const std::size_t pointer = header + PageHeader + 2 * cell;
            std::size_t at = page + (byte(pointer) << 8 | byte(pointer + 1));
            varint(at);
            const std::size_t record = at;
            const std::uint64_t headerSize = varint(at), keyType = varint(at);
            const std::size_t rowType = at;
            if (keyType < 13 || keyType % 2 == 0 || bytes.compare(record + headerSize, (keyType - 13) / 2, key) != 0 ||
                (keyType - 13) / 2 != key.size())
                continue;
            bytes[rowType] = static_cast<char>(NoValue);
            std::ofstream(file, std::ios::binary) << bytes;
            return;
        }
    }
    throw std::runtime_error(key + " has no entry in a leaf of the index of " + file.string());
}

} // namespace Korvel
