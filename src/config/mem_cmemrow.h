#pragma once

#include <QtGlobal>

#include <array>

// One row of the main board's firmware image while it is assembled from an
// Intel HEX file: 2,048 consecutive addresses, one 16-bit word each, 0xFFFF
// until a data byte is stored there.
class mem_cMemRow
{
public:
    // The image's regions, in the order the rows are offered every byte.
    enum eType
    {
        Region0 = 0,
        Region1 = 1,
        Region2 = 2
    };
    static constexpr int kRowSize = 1024; // a row spans twice this many addresses
    static constexpr quint16 kUntouched = 0xFFFF;

    mem_cMemRow(eType type, unsigned int base, int row);

    // Stores one byte given as hexadecimal text ("%2hx": at most two digits)
    // at an address of the row; false when the address lies outside the row.
    bool InsertData(unsigned int address, const char* text);
    quint16 getData(int index) const;
    unsigned int getAddress() const { return m_address; }
    bool isEmpty() const { return m_empty; }
    eType getType() const { return m_type; }
    int getRowNumber() const { return m_rowNumber; }

private:
    unsigned int m_address;
    bool m_empty = true;
    eType m_type;
    std::array<quint16, 2 * kRowSize> m_data;
    int m_rowNumber;
    int m_rowSize = kRowSize;
};
