#pragma once
// The program's words for a document the library's parser refused: from the place after the last
// token the parser took and what was due there, the first fault and its place, named as the
// program has always named them ("expected ',' or ']' after an array element, found 'x'"). The
// parser decides that the text is wrong; this only finds how to say it. No Qt.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calvoro::json {

// What the grammar wants next.
enum class Due {
    Document,    // the value of the document
    End,         // nothing but white space after the value
    FirstItem,   // after '[': a value or ']'
    NextItem,    // after an element: ',' or ']'
    FirstMember, // after '{': a member name or '}'
    Colon,       // after a member name: ':'
    NextMember,  // after a member's value: ',' or '}'
};

struct Fault {
    std::size_t at = 0; // byte offset of the fault in the text
    std::string message;
};

// The first fault at or after `from`, where `due` is wanted; `afterNumber` says that a number ends
// at `from`. Nothing when the next token there is sound (the caller then keeps the parser's own
// words).
std::optional<Fault> findFault(std::string_view text, std::size_t from, Due due, bool afterNumber);

// The offset of the token (a value or a member name) that follows `from` when `due` is wanted
// there, the parser having taken it: white space and the one comma or colon before it skipped.
std::size_t nextTokenStart(std::string_view text, std::size_t from, Due due);

// The end of the number (valid, as the parser took it) that starts at `start`.
std::size_t numberEnd(std::string_view text, std::size_t start);

} // namespace calvoro::json
