#pragma once

// Where a chooser stands in a list of `count` items shown `perPage` at a
// time: the page, the page count (the count divided by the page size,
// rounded up; none for an empty list) and the items of the page. Plain
// arithmetic, so that a test needs no screen.
class PageCursor
{
public:
    explicit PageCursor(int perPage) : m_perPage(perPage) {}

    int perPage() const { return m_perPage; }
    int count() const { return m_count; }
    // The page stays, even where the list no longer reaches it.
    void setCount(int count);
    // A page beyond the last page becomes the last page (0 with none).
    void keepPageInRange();

    int pages() const { return (m_count + m_perPage - 1) / m_perPage; }
    int page() const { return m_page; }
    // False, the page unchanged, when `page` is not one of the pages.
    bool setPage(int page);
    // One page on (`delta` 1) or back (-1); false at the ends.
    bool step(int delta) { return setPage(m_page + delta); }

    bool paged() const { return pages() >= 2; }
    bool hasPrevious() const { return m_page > 0; }
    bool hasNext() const { return m_page < pages() - 1; }

    // The items of the page: `first()` up to, not including, `end()`.
    int first() const { return m_page * m_perPage; }
    int end() const;
    // The item in place `slot` of the page.
    int itemAt(int slot) const { return first() + slot; }

private:
    int m_perPage;
    int m_count = 0;
    int m_page = 0;
};
