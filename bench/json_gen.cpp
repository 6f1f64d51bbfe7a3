// Writes a deterministic JSON document of about the requested size: an array
// of records such as a service would export (numbers of every kind, short
// and long strings with escapes and non-ASCII text, nested objects and
// arrays), one space after each colon and comma.
// usage: json_gen FILE [MEGABYTES]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The start is fixed and every draw advances this one state, so the sequence repeats from run to
// run. Adding or removing a draw changes all the values drawn after it.
std::uint64_t state = 0x9E3779B97F4A7C15ull;

std::uint64_t next() {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1; n must not be 0, as it is the divisor.
std::uint64_t below(std::uint64_t n) { return next() % n; }

// The first 26 entries must stay the plain ASCII words: record() draws an event's kind from just
// those with below(26). Entries go into JSON strings as they are, so none may hold a quote, a
// backslash or a control character.
const char* const kWords[] = {
    "alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel", "india",
    "juliett", "kilo", "lima", "mike", "november", "oscar", "papa", "quebec", "romeo",
    "sierra", "tango", "uniform", "victor", "whiskey", "xray", "yankee", "zulu",
    "caf\u00e9", "na\u00efve", "\u00fcber", "stra\u00dfe", "\u00e9t\u00e9", "\u0434\u043e\u043c",
    "\u043c\u0438\u0440", "\u65e5\u672c\u8a9e", "\u6771\u4eac", "\u03b1\u03b2\u03b3",
    "\u0645\u0631\u062d\u0628\u0627", "\U0001F600", "\U0001F680", "r\u00e9sum\u00e9"};
constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];

// record() picks with below(10), so that bound has to follow the length of this list.
const char* const kCities[] = {"Paris", "Berlin", "Tokyo", "Lagos", "Lima", "Oslo",
                               "S\u00e3o Paulo", "M\u00fcnchen", "Z\u00fcrich", "Qu\u00e9bec"};

void words(std::string& out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += kWords[below(kWordCount)];
  }
}

// Appends one quoted JSON string of 1 to 4 runs of 4 to 15 words. The backslashes are doubled for
// C++, so the document gets the escape itself: a backslash and an n, not a line end.
void text(std::string& out) {
  out += '"';
  const std::size_t sentences = 1 + below(4);
  for (std::size_t s = 0; s < sentences; ++s) {
    words(out, 4 + below(12));
    switch (below(8)) {
      case 0: out += "\\n"; break;
      case 1: out += " \\\"quoted\\\" "; break;
      case 2: out += "\\t"; break;
      case 3: out += " \\u00e9\\u20ac "; break;
      case 4: out += " C:\\\\path\\\\file "; break;
      // Draws 5, 6 and 7 land here, so about three runs in eight end in plain text without an
      // escape.
      default: out += ". "; break;
    }
  }
  out += '"';
}

// Appends one number in a form drawn at random: a small integer, a negative one of up to 52 bits,
// two decimals up to 99999.99, a fraction below 1 with 17 significant digits, an exponent form
// from 1e-9 to 1e-3, or two 64-bit values side by side. The last has up to 40 digits, more than
// any 64-bit integer holds, and still fits buf.
void number(std::string& out) {
  char buf[64];
  switch (below(6)) {
    case 0: std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(below(1000))); break;
    case 1: std::snprintf(buf, sizeof buf, "-%llu", static_cast<unsigned long long>(next() >> 12)); break;
    case 2: std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(below(10000000)) / 100); break;
    case 3: std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(next() >> 11) / 9007199254740992.0); break;
    case 4: std::snprintf(buf, sizeof buf, "%.6e", (static_cast<double>(below(1000000)) + 1) * 1e-9); break;
    default: std::snprintf(buf, sizeof buf, "%llu%llu", static_cast<unsigned long long>(next()), static_cast<unsigned long long>(next())); break;
  }
  out += buf;
}

// Appends one object. Only pieces of bounded length go through buf; words, text and numbers are
// added to out directly, since snprintf would cut off what doesn't fit.
void record(std::string& out, std::uint64_t id) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "{\"id\": %llu, \"guid\": \"%016llx-%08llx\", ",
                static_cast<unsigned long long>(id), static_cast<unsigned long long>(next()),
                static_cast<unsigned long long>(below(1ull << 32)));
  out += buf;
  out += "\"active\": ";
  out += below(2) ? "true" : "false";
  out += ", \"name\": \"";
  words(out, 2);
  out += "\", \"balance\": ";
  number(out);
  out += ", \"score\": ";
  number(out);
  out += ", \"tags\": [";
  const std::size_t tags = below(5);
  for (std::size_t t = 0; t < tags; ++t) {
    if (t) out += ", ";
    out += '"';
    out += kWords[below(kWordCount)];
    out += '"';
  }
  out += "], \"address\": {\"street\": \"";
  words(out, 3);
  // The zip is a string because its leading zeros, as in 00042, aren't allowed in a JSON number. A
  // latitude draw of 135500 gives 135.5 - 90 = 45.5000.
  std::snprintf(buf, sizeof buf, "\", \"city\": \"%s\", \"zip\": \"%05llu\", \"geo\": {\"lat\": %.4f, \"lng\": %.4f}}",
                kCities[below(10)], static_cast<unsigned long long>(below(100000)),
                static_cast<double>(below(180000)) / 1000 - 90, static_cast<double>(below(360000)) / 1000 - 180);
  out += buf;
  out += ", \"about\": ";
  text(out);
  out += ", \"history\": [";
  const std::size_t events = below(4);
  for (std::size_t e = 0; e < events; ++e) {
    if (e) out += ", ";
    std::snprintf(buf, sizeof buf, "{\"at\": %llu, \"kind\": \"%s\", \"values\": [",
                  static_cast<unsigned long long>(1600000000 + below(100000000)),
                  kWords[below(26)]);
    out += buf;
    const std::size_t values = below(6);
    for (std::size_t v = 0; v < values; ++v) {
      if (v) out += ", ";
      number(out);
    }
    out += "], \"ok\": ";
    // Gives true about two times in three and otherwise null, never false.
    out += below(3) ? "true" : "null";
    out += '}';
  }
  out += "], \"extra\": ";
  out += below(4) ? "null" : "{}";
  out += '}';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: json_gen FILE [MEGABYTES]\n");
    return 2;
  }
  // The shift turns megabytes into bytes: 30 becomes 31457280. An argument that isn't a number
  // reads as 0, which still gives one record, as the size is checked after each.
  const std::size_t target = (argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 30) << 20;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::string out = "[";
  std::size_t written = 0;
  for (std::uint64_t id = 1;; ++id) {
    if (id > 1) out += ", ";
    record(out, id);
    // Full chunks are written out at about 1 MiB, so memory use doesn't grow with the requested
    // size.
    if (out.size() > (1 << 20)) {
      written += out.size();
      std::fwrite(out.data(), 1, out.size(), f);
      out.clear();
    }
    // Counts the unwritten part too. The loop stops only between records, so the file passes the
    // target by less than one record plus the closing bracket and line end.
    if (written + out.size() >= target) break;
  }
  out += "]\n";
  std::fwrite(out.data(), 1, out.size(), f);
  return std::fclose(f) == 0 ? 0 : 1;
}
