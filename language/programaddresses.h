#pragma once
// The maker's addresses that appear in texts of the language tables (lines 90, 91 and 357)
// and in the links built from them; one place so the tables and the links agree.
namespace calvoro {

inline constexpr const char* makerSupportMail = "support@calvoro.example";
inline constexpr const char* makerWebsite = "https://www.calvoro.example/";
inline constexpr const char* makerWebDomain = "www.calvoro.example";

} // namespace calvoro
