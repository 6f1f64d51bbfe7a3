// Every operation of the catalogue sees a stop, and the long steps that the
// table can't reach on their own (comparisons of a sort, a generator's
// items, reading and writing files) see one too.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <thread>

#include "core/operations/catalogue.hpp"
#include "core/operations/cycle.hpp"
#include "core/files/file_utils.hpp"
#include "core/job.hpp"
#include "file_test_support.hpp"

namespace {

using namespace std::chrono_literals;

// Appends whole pieces until the length reaches `bytes`, so the result may overshoot by less than
// one piece: repeat("1,2\n", 10) gives 12 bytes. Cutting at the exact size could split a UTF-8
// character or a record. `piece` must not be empty, or the loop would not end for a positive
// `bytes`.
std::string repeat(std::string_view piece, std::size_t bytes) {
  std::string s;
  // Room for the overshoot as well, so the appends never reallocate.
  s.reserve(bytes + piece.size());
  while (s.size() < bytes) s.append(piece);
  return s;
}

// Past the stride of every check (1 MiB at most).
constexpr std::size_t kBig = (5u << 20) / 4;

// The options are overrides: the catalogue tests lay them over the operation's initial values, so
// a case names just what it needs to change.
struct Case {
  std::string input;
  gw::OptionValues options;
};

// An input and options that make each operation run long; operations
// absent from the table fail the test, so a new one must be added.
const std::map<std::string, Case, std::less<>>& cases() {
  // Built once, on the first call, and shared by reference, so iterators from separate calls to
  // cases() can be compared. std::less<> lets find() take a string_view without making a string.
  static const std::map<std::string, Case, std::less<>> table = [] {
    const std::string text =
        repeat("Alpha beta 12 <b>x</b> (y) [z] {w} &amp; caf\u00e9 \u00c5ngstr\u00f6m, d=e! Ana.\n", kBig);
    const std::string numbers = repeat("123\n-45\n6.5e3\n", kBig);
    // Few but long lines: the input stays small (200,010 and 1,608 bytes), and the work comes from
    // the many arrangements built out of it. Each line repeats a letter of its own, so no two are
    // equal.
    std::string ten_words, eight_words;
    for (int k = 0; k < 10; ++k) ten_words += repeat(std::string(1, static_cast<char>('a' + k)), 20000) + "\n";
    for (int k = 0; k < 8; ++k) eight_words += repeat(std::string(1, static_cast<char>('a' + k)), 200) + "\n";
    std::map<std::string, Case, std::less<>> t;
    // emplace keeps the first entry of a name and silently drops a later one, so a name entered
    // twice would run with its first case.
    auto add = [&t](std::string name, std::string input, gw::OptionValues options = {}) {
      t.emplace(std::move(name), Case{std::move(input), std::move(options)});
    };
    using S = std::string;
    // Option values are strings or bools; S(...) makes the text ones std::string explicitly,
    // numbers included.
    add("Add Prefix/Suffix", text, {{"prefix_entry", S("> ")}, {"suffix_entry", S(" <")}});
    add("Remove Empty Lines", text);
    add("Remove Duplicate Lines", text);
    add("Sort Lines", text);
    add("Randomize Lines", text);
    add("Reverse Lines", text);
    add("Merge Lines", text);
    add("Split Text", text, {{"delimiter_entry", S(" ")}});
    add("Search & Replace", text, {{"search_entry", S("beta")}, {"replace_entry", S("b")}, {"regex_var", false}});
    // No line of the text holds "zzz", so the pattern is tried on line after line without a match.
    add("Remove Lines Containing", text, {{"remove_pattern_entry", S("zzz")}, {"remove_regex_var", true}});
    add("Word List to Phrase", text);
    add("Line Count", text);
    add("Word Count", text);
    add("Character Count", text);
    add("Full Analysis", text);
    add("Remove Line Breaks", text);
    add("Remove Extra Spaces", text);
    add("Trim Lines", text);
    add("Remove Punctuation", text);
    add("Remove Non-ASCII", text);
    add("Remove Numbers", text);
    add("Strip HTML Tags", text);
    add("Normalize Whitespace", text);
    add("Base64 Encode", text);
    add("Base64 Decode", repeat("QWxwaGEgYmV0YSAxMiA8Yj54PC9iPg==\n", kBig));
    add("URL Encode", text);
    add("URL Decode", repeat("%41%42+c%C3%A9 ", kBig));
    add("ROT13 Cipher", text);
    add("Text to Binary", text);
    add("Binary to Text", repeat("01000001 01100010 ", kBig));
    add("Decimal to Hex", numbers);
    add("Hex to Decimal", repeat("0x1F\nff\n", kBig));
    add("Decimal to Octal", numbers);
    add("Octal to Decimal", repeat("0o17\n777\n", kBig));
    add("Text to ASCII", text);
    add("ASCII to Text", repeat("65 66 67 ", kBig));
    add("Text to Unicode", text);
    add("Unicode to Text", repeat("U+0041 U+00E9 ", kBig));
    add("Add Line Numbers", text);
    add("Remove Line Numbers", repeat("  12. Alpha beta\n", kBig));
    add("Extract Every Nth Line", text, {{"nth_entry", S("2")}});
    add("Remove Line Ranges", text, {{"start_line_entry", S("1")}, {"end_line_entry", S("10")}});
    add("Sort Numbers", numbers);
    add("Sort by Length", text);
    add("Filter Lines (Pattern)", text, {{"pattern_entry", S("beta")}});
    add("Keep/Remove Matching Lines", text, {{"pattern_entry", S("beta")}});
    add("Uppercase", text);
    add("Lowercase", text);
    add("Title Case", text);
    add("Sentence Case", text);
    // Each repeated object ends in a comma, so the closing {} is what makes the array valid JSON.
    const std::string json = "[" + repeat("{\"a\": 1, \"b\": \"caf\u00e9\", \"c\": [true, null, 2.5]},\n", kBig) + "{}]";
    // The last record has the same two keys as the repeated ones, so the records share one set of
    // columns.
    const std::string records = "[" + repeat("{\"a\": 1, \"b\": \"x\"},", kBig) + "{\"a\": 2, \"b\": \"y\"}]";
    add("JSON Pretty Print", json);
    add("JSON Minify", json);
    add("HTML Escape", text);
    add("HTML Unescape", repeat("&amp;&lt;b&gt; &eacute;&#233; x ", kBig));
    add("Duplicate Line Detector", text);
    // The header stays outside repeat() so that it occurs once. The quoted "x,y" is one field,
    // which keeps each row at three columns like the header.
    add("CSV to JSON", "a,b,c\n" + repeat("1,\"x,y\",caf\u00e9\n", kBig));
    add("JSON to CSV", records);
    add("Extract CSV Column", "a,b\n" + repeat("1,2\n", kBig), {{"column_entry", S("b")}});
    // Here the options set the amount of work, not the one-letter input: 2000 paragraphs of 1000
    // words make two million words.
    add("Lorem Ipsum", "x", {{"paragraphs_entry", S("2000")}, {"words_entry", S("1000")}});
    add("Random String", "x", {{"length_entry", S("3000000")}});
    add("Word Combinations", ten_words, {{"max_combinations_entry", S("375")}});
    // 40320 is 8!, the number of orders eight lines can take, so the limit cuts none of them off.
    add("All Permutations", eight_words, {{"max_permutations_entry", S("40320")}});
    add("Number Sequence", "x", {{"start_entry", S("1")}, {"end_entry", S("1100000")}, {"step_entry", S("1")}});
    add("Regex Patterns", text);
    add("Remove Diacritics", text);
    add("Check Bracket Balance", text);
    // The text ends in a newline, which puts the separator on a line of its own. Both halves are
    // equal.
    add("Text Diff Compare", text + "--- SEPARATOR ---\n" + text);
    add("Filter Palindromes", text);
    return t;
  }();
  return table;
}

// Walks the catalogue rather than the table, so an operation without a case is found. The stop is
// set before the run, which makes the result independent of timing: the first check reached must
// see it.
TEST(JobCatalogue, EveryOperationHonoursAStopRequestedBeforeALongRun) {
  std::size_t operations = 0;
  for (const gw::Category& category : gw::categories()) {
    for (const gw::Operation& op : category.operations) {
      ++operations;
      SCOPED_TRACE(std::string(op.name));
      auto it = cases().find(op.name);
      // An ASSERT leaves the whole test, so the operations after one without a case are not tried
      // in that run.
      ASSERT_NE(it, cases().end()) << "no case for this operation";
      // Initial values first, then the overrides; the other way round would undo the case's
      // settings.
      gw::OptionValues options = gw::initial_option_values(op);
      for (const auto& [key, value] : it->second.options) options[key] = value;
      gw::Job job;
      job.request_stop();
      const auto began = std::chrono::steady_clock::now();
      const gw::CycleResult r = gw::run_cycle(op, options, it->second.input, &job);
      const auto spent = std::chrono::steady_clock::now() - began;
      // Slow operations are printed for information and don't fail the test.
      if (spent > 50ms)
        std::printf("%s: %lld ms\n", std::string(op.name).c_str(),
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count()));
      // A stop has a result of its own: cancelled, not failed, with neither output nor status. The
      // message shows at most 80 bytes, since a run that completed may have produced megabytes.
      EXPECT_TRUE(r.cancelled) << "completed: " << r.status << " / " << r.output.substr(0, 80);
      EXPECT_FALSE(r.failed);
      EXPECT_TRUE(r.output.empty());
      EXPECT_TRUE(r.status.empty());
    }
  }
  // Every operation found a case above, so a larger table means an entry whose operation is no
  // longer in the catalogue.
  EXPECT_EQ(operations, cases().size());
}

TEST(JobCatalogue, WithoutAStopEveryCaseCompletes) {
  // The same inputs with a job that is never stopped: the checks change
  // nothing but the progress figure. (Compared with a run without a job
  // on a few operations whose results are fixed.)
  for (const char* name : {"Sort Numbers", "Trim Lines", "CSV to JSON"}) {
    SCOPED_TRACE(name);
    // Both lookups are dereferenced at once, so a name added to the loop must be in the table and
    // in the catalogue.
    const Case& c = cases().find(std::string_view(name))->second;
    const gw::Operation& op = *gw::find_operation(name);
    gw::OptionValues options = gw::initial_option_values(op);
    for (const auto& [key, value] : c.options) options[key] = value;
    gw::Job job;
    const gw::CycleResult with = gw::run_cycle(op, options, c.input, &job);
    const gw::CycleResult without = gw::run_cycle(op, options, c.input);
    EXPECT_FALSE(with.cancelled);
    EXPECT_EQ(with.output, without.output);
    EXPECT_EQ(with.status, without.status);
  }
}

// Input small enough that no linear pass reaches its first check: only the
// comparisons of the sort can see the stop.
TEST(JobSort, ComparisonsSeeTheStop) {
  std::string numbers, words;
  for (int k = 0; k < 6000; ++k) {
    // 6007 is prime and doesn't divide 7919, so the 6000 values are distinct and well scattered:
    // 0, 1912, 3824, 5736, 1641 and so on. Input already in order could need far fewer
    // comparisons.
    numbers += std::to_string((k * 7919) % 6007) + "\n";
    words += "w" + std::to_string((k * 7919) % 6007) + "x\n";
  }
  for (auto [name, input, options] :
       {std::tuple{"Sort Numbers", numbers, gw::OptionValues{}},
        std::tuple{"Sort by Length", words, gw::OptionValues{}},
        std::tuple{"Sort Lines", words, gw::OptionValues{{"natural_var", true}}}}) {
    SCOPED_TRACE(name);
    gw::Job job;
    job.request_stop();
    EXPECT_TRUE(gw::run_cycle(name, options, input, &job).cancelled);
    // The same input with a job left running must complete, which shows that the stop caused the
    // cancellation above.
    gw::Job running;
    EXPECT_FALSE(gw::run_cycle(name, options, input, &running).cancelled);
  }
}

// Runs on a thread of its own and is asked to stop after a moment; gives
// the result and how long the stop took to be seen.
std::pair<gw::CycleResult, std::chrono::milliseconds> stop_after(std::chrono::milliseconds wait,
                                                                 std::string_view operation,
                                                                 const gw::OptionValues& options,
                                                                 const std::string& input) {
  // Declared before the future, so it is destroyed after it. A future from std::async waits for
  // its thread when destroyed, so the job outlives the run that points to it.
  gw::Job job;
  // launch::async is needed: a deferred call would not start until get(), after the stop had been
  // requested.
  auto result = std::async(std::launch::async, [&] { return gw::run_cycle(operation, options, input, &job); });
  // Finished before the stop was asked for: the result comes back uncancelled, so the caller's
  // check on `cancelled` fails instead of passing on a run that was too short.
  if (result.wait_for(wait) == std::future_status::ready) return {result.get(), 0ms};
  // Taken before the request, so the latency covers everything up to the result being handed back.
  const auto asked = std::chrono::steady_clock::now();
  job.request_stop();
  gw::CycleResult r = result.get();
  return {std::move(r), std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked)};
}

TEST(JobSort, LongSortStopsWhileRunning) {
  // Natural order over a million lines: a second or more of work.
  std::string input;
  input.reserve(20u << 20);
  // Unsigned arithmetic wraps by definition, which scatters the numbers: k = 1 gives
  // file427799.txt. A line is at most 16 bytes, so a million of them fit the 20 MiB reserved.
  for (unsigned k = 0; k < 1'000'000; ++k) input += "file" + std::to_string((k * 2654435761u) % 1000003u) + ".txt\n";
  const auto [r, latency] = stop_after(100ms, "Sort Lines", {{"natural_var", true}}, input);
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.output.empty());
  // ~100 ms is the aim; the bound leaves room for sanitizers and a busy machine.
  EXPECT_LT(latency, 2000ms);
  std::printf("stop seen after %lld ms\n", static_cast<long long>(latency.count()));
}

// The input is a single letter, so the stop has to be seen while the output is being made.
TEST(JobGenerator, LongGeneratorStopsWhileRunning) {
  // Thirty million words of Lorem Ipsum.
  const auto [r, latency] =
      stop_after(100ms, "Lorem Ipsum", {{"paragraphs_entry", std::string("10000")}, {"words_entry", std::string("3000")}}, "x");
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.output.empty());
  EXPECT_LT(latency, 2000ms);
  std::printf("stop seen after %lld ms\n", static_cast<long long>(latency.count()));
}

TEST(JobGenerator, NumberSequenceIsNotAnErrorWhenStopped) {
  // A stop while the sequence is built is neither a refusal nor a failure.
  gw::Job job;
  job.request_stop();
  const gw::CycleResult r = gw::run_cycle(
      "Number Sequence", {{"start_entry", std::string("-1100000")}, {"end_entry", std::string("10")}}, "x", &job);
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.output.empty());
}

TEST(JobProgress, LinearPassesPublishBytesDone) {
  const std::string text = repeat("Alpha beta caf\u00e9\n", kBig);
  for (const char* name : {"Uppercase", "Trim Lines", "Base64 Encode", "Full Analysis", "JSON Minify"}) {
    SCOPED_TRACE(name);
    // JSON Minify needs a valid document; the final 1 follows the last repeated comma.
    const std::string input =
        std::string_view(name) == "JSON Minify" ? "[" + repeat("\"Alpha\", ", kBig) + "1]" : text;
    gw::Job job;
    const gw::CycleResult r = gw::run_cycle(name, {}, input, &job);
    EXPECT_FALSE(r.cancelled);
    ASSERT_TRUE(job.progress());
    // The last figure published needn't be 1: with a check each 1 MiB, an input of 1.25 MiB would
    // end at 0.8.
    EXPECT_GT(*job.progress(), 0.5);
    EXPECT_LE(*job.progress(), 1.0);
  }
  // A sort can't tell how far it is.
  gw::Job sorting;
  gw::run_cycle("Sort Lines", {}, text, &sorting);
  EXPECT_FALSE(sorting.progress());
}

TEST(JobFiles, ReadingShowsProgressAndStops) {
  gw::test::ScratchDir dir;
  const std::string path = dir / "big.txt";
  gw::test::write_bytes(path, repeat("caf\u00e9 line\r\n", kBig));
  {
    gw::Job job;
    // read_text_file takes no job argument; the scope makes this one current for the calls inside
    // it.
    gw::JobScope scope(&job);
    const auto r = gw::file_utils::read_text_file(path);
    ASSERT_TRUE(r.success);
    EXPECT_EQ(r.text.find('\r'), std::string::npos);
    ASSERT_TRUE(job.progress());
    EXPECT_GT(*job.progress(), 0.75);
  }
  for (const char* encoding : {"utf-8", "latin-1", "utf-16", "ascii"}) {
    SCOPED_TRACE(encoding);
    gw::Job job;
    job.request_stop();
    gw::JobScope scope(&job);
    // Called directly, the file functions let Cancelled through to the caller, whereas run_cycle
    // reports a stop in its result. Even "ascii", which can't represent the é in the file, must
    // end in Cancelled rather than a decoding error.
    EXPECT_THROW(gw::file_utils::read_text_file(path, encoding), gw::Cancelled);
  }
  // Without a job nothing changes.
  EXPECT_TRUE(gw::file_utils::read_text_file(path, "utf-16").success);
}

TEST(JobFiles, StoppedWriteLeavesTheTargetAndNoTemporaryFile) {
  // A directory of its own, holding nothing but the target, so that counting its entries can
  // reveal a leftover.
  gw::test::ScratchDir dir;
  const std::string path = dir / "target.txt";
  gw::test::write_bytes(path, "old text\n");
  const std::string content = repeat("new text\n", kBig);
  for (int way = 0; way < 2; ++way) {
    gw::Job job;
    job.request_stop();
    gw::JobScope scope(&job);
    if (way == 0) {
      EXPECT_THROW(gw::file_utils::write_text_file(path, content), gw::Cancelled);
    } else {
      // Straight to the replacement: the stop is seen after the first MiB
      // has gone to the temporary file.
      EXPECT_THROW(gw::file_utils::replace_file_atomically(path, content), gw::Cancelled);
    }
    // The old bytes must survive both ways, and one entry in the directory means that no temporary
    // file was left beside the target.
    EXPECT_EQ(gw::test::read_bytes(path), "old text\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u);
  }
  gw::Job job;
  gw::JobScope scope(&job);
  ASSERT_TRUE(gw::file_utils::write_text_file(path, content, "utf-16").success);
  ASSERT_TRUE(job.progress());
  EXPECT_GT(*job.progress(), 0.5);
  // Read back last, because the same job is still current and the read could replace the progress
  // figure of the write checked above.
  EXPECT_EQ(gw::file_utils::read_text_file(path, "utf-16").text, content);
}

}  // namespace
