/*
 * Runs ConfigManager on real files in a scratch folder made by each test. Creating one reads the
 * file and fills in missing defaults; each later set writes the whole file, so the tests compare
 * its exact bytes or read it back with a second manager. Bad JSON syntax gives the defaults and a
 * notice, and the old bytes move to a ".bad" file at the first write, while other unusable content
 * throws ConfigError. A failed write keeps the new value in memory and is reported. Some tests
 * change the working directory or the umask, which the whole process shares, and put them back at
 * the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/files/config_manager.hpp"
#include "file_test_support.hpp"
#include "json_print.hpp"

namespace json = gw::json;
using gw::ConfigManager;
using gw::test::read_bytes;
using gw::test::ScratchDir;
using gw::test::write_bytes;

namespace {

// The exact bytes of a file holding just the defaults: four spaces for each level, the keys in
// default order and no line end after the brace. A change to the defaults or to the layout must be
// made here too.
const std::string kDefaultsFile =
    "{\n"
    "    \"theme\": \"dark\",\n"
    "    \"window_size\": \"1200x800\",\n"
    "    \"auto_save\": true,\n"
    "    \"recent_files\": [],\n"
    "    \"default_encoding\": \"utf-8\",\n"
    "    \"font_size\": 12,\n"
    "    \"font_family\": \"Consolas\"\n"
    "}";

// The 6 covers "dark" with its quotes. The file must contain it: otherwise find gives npos and
// replace throws.
std::string with_theme(const std::string& file, const std::string& theme) {
  std::string s = file;
  s.replace(s.find("\"dark\""), 6, "\"" + theme + "\"");
  return s;
}

// Gives the keys in the order the object holds them, so that a comparison checks their places as
// well as their names.
std::vector<std::string> keys(const json::Object& o) {
  std::vector<std::string> k;
  for (const auto& m : o) k.push_back(m.first);
  return k;
}

json::Array paths(std::initializer_list<const char*> list) {
  json::Array a;
  for (const char* p : list) a.emplace_back(p);
  return a;
}

}  // namespace

// Follows a manager from an empty folder to its first write. Creating it and reading from it must
// leave the disk alone.
TEST(ConfigManager, EmptyFolderGivesDefaultsAndWritesOnlyOnTheFirstChange) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  ConfigManager config(file);
  EXPECT_EQ(config.config(), ConfigManager::defaults());
  EXPECT_EQ(config.default_config(), ConfigManager::defaults());
  EXPECT_EQ(config.config_file(), file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(config.get_theme(), json::Value("dark"));
  // The fallback is for keys that are absent: font_size has its default of 12, so the 99 is not
  // used.
  EXPECT_EQ(config.get("font_size", 99), json::Value(12));
  // Without a fallback a missing key gives null and does not throw.
  EXPECT_EQ(config.get("missing"), json::Value());
  EXPECT_EQ(config.get("missing", "fallback"), json::Value("fallback"));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(config.load_notice().has_value());
  config.set_theme("light");
  // The first change writes the other settings too, not just the theme.
  EXPECT_EQ(read_bytes(file), with_theme(kDefaultsFile, "light"));
  EXPECT_EQ(config.get_theme(), json::Value("light"));
  EXPECT_FALSE(config.last_save_error().has_value());
  // There was no earlier file, so nothing had to be kept aside.
  EXPECT_FALSE(std::filesystem::exists(file + ".bad"));
}

TEST(ConfigManager, TheFirstChangeMakesTheSettingsFolder) {
  ScratchDir dir;
  const std::string file = dir / "home/.config/glyphwise/config.json";
  ConfigManager config(file);
  // Creating the manager must not make even the topmost folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "home"));
  config.set_theme("light");
  EXPECT_EQ(read_bytes(file), with_theme(kDefaultsFile, "light"));
}

// The default path is relative, so the file lands in whatever folder is current at the time of the
// write.
TEST(ConfigManager, DefaultsToConfigJsonInTheWorkingDirectory) {
  ScratchDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  {
    // The manager must do its write while the scratch folder is current; after the switch back the
    // same path would mean a file elsewhere.
    ConfigManager config;
    EXPECT_EQ(config.config_file(), "config.json");
    config.set("window_size", "800x600");
  }
  std::filesystem::current_path(before);
  const std::string text = read_bytes(dir / "config.json");
  EXPECT_NE(text.find("\"window_size\": \"800x600\""), std::string::npos);
}

// The file's own keys come first, in their order, then the defaults it lacks, in theirs. The order
// matters because the next write puts it on disk.
TEST(ConfigManager, MergesMissingDefaultsAfterTheFileKeys) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  struct Case {
    const char* file;
    std::vector<std::string> keys;
    const char* theme;
  };
  // In the third case the doubled key keeps the place of its first copy and the value of its last,
  // so theme comes first and is "light", not 1.
  const Case cases[] = {
      {R"({"theme": "light"})",
       {"theme", "window_size", "auto_save", "recent_files", "default_encoding", "font_size",
        "font_family"}, "light"},
      {R"({"font_family": "Mono", "custom": {"x": [1, 2.5]}, "theme": "light"})",
       {"font_family", "custom", "theme", "window_size", "auto_save", "recent_files",
        "default_encoding", "font_size"}, "light"},
      {R"({"theme": 1, "extra": null, "theme": "light"})",
       {"theme", "extra", "window_size", "auto_save", "recent_files", "default_encoding",
        "font_size", "font_family"}, "light"},
      {"{}",
       {"theme", "window_size", "auto_save", "recent_files", "default_encoding", "font_size",
        "font_family"}, "dark"},
  };
  for (const Case& c : cases) {
    write_bytes(file, c.file);
    ConfigManager config(file);
    EXPECT_EQ(keys(config.config()), c.keys) << c.file;
    EXPECT_EQ(config.get_theme(), json::Value(c.theme)) << c.file;
  }
  // Values from the file stay whole: an array is not merged with the default.
  write_bytes(file, R"({"recent_files": {"not": "a list"}, "font_size": "big"})");
  // The types differ from the defaults' on purpose: an object in place of a list and a string in
  // place of a number are taken as they are.
  ConfigManager config(file);
  EXPECT_EQ(config.get("recent_files"), json::Value(json::Object{{"not", "a list"}}));
  EXPECT_EQ(config.get("font_size"), json::Value("big"));
}

// Theme is also the first default, so adding the missing keys behind it gives the default order,
// and the result can be compared with the default file.
TEST(ConfigManager, FileWithOnlyThemeIsRewrittenInDefaultOrder) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  write_bytes(file, R"({"theme": "light"})");
  ConfigManager config(file);
  config.set("font_size", 14);
  std::string expected = with_theme(kDefaultsFile, "light");
  // The 15 is the length of "font_size": 12 with its quotes, colon and space.
  expected.replace(expected.find("\"font_size\": 12"), 15, "\"font_size\": 14");
  EXPECT_EQ(read_bytes(file), expected);
}

// A key this application does not know must survive with its value, nested parts included, and
// stay where the user put it.
TEST(ConfigManager, UnknownKeyKeepsItsPlaceThroughEveryRewrite) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  write_bytes(file,
              "{\"theme\": \"dark\", \"plugin\": {\"name\": \"caf\u00e9\", \"list\": [1, 2.5, "
              "null, false, {}]}, \"font_size\": 12}");
  // What follows the theme in each write. The é that went in as UTF-8 comes out as an ASCII
  // escape, nested lists and objects are indented by four more spaces, and an empty object stays
  // on one line.
  const std::string expected_tail =
      "    \"plugin\": {\n"
      "        \"name\": \"caf\\u00e9\",\n"
      "        \"list\": [\n"
      "            1,\n"
      "            2.5,\n"
      "            null,\n"
      "            false,\n"
      "            {}\n"
      "        ]\n"
      "    },\n"
      "    \"font_size\": 12,\n"
      "    \"window_size\": \"1200x800\",\n"
      "    \"auto_save\": true,\n"
      "    \"recent_files\": [],\n"
      "    \"default_encoding\": \"utf-8\",\n"
      "    \"font_family\": \"Consolas\"\n"
      "}";
  ConfigManager config(file);
  // Three changes in a row show that a rewrite does not move keys or add to the file: only the
  // theme differs from one write to the next.
  for (const char* theme : {"light", "dark", "light"}) {
    config.set_theme(theme);
    EXPECT_EQ(read_bytes(file), std::string("{\n    \"theme\": \"") + theme + "\",\n" + expected_tail);
    // A second store reads back exactly what the first holds.
    EXPECT_EQ(ConfigManager(file).config(), config.config());
  }
}

// A new key goes behind the defaults, while setting a known one changes its value in place.
TEST(ConfigManager, NewKeysGoToTheEndAndValuesAreNotChecked) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  ConfigManager config(file);
  config.set("zeta", json::Array{1, "two"});
  config.set("font_size", "large");
  // Null is stored like other values. It neither removes the key nor brings back the default
  // "dark".
  config.set("theme", json::Value());
  const json::Object& c = config.config();
  EXPECT_EQ(c.key_at(c.size() - 1), "zeta");
  EXPECT_EQ(c.key_at(0), "theme");
  EXPECT_EQ(config.get_theme(), json::Value());
  // The odd types must also load again, or a value accepted by set would break the next start.
  ConfigManager again(file);
  EXPECT_EQ(again.get("font_size"), json::Value("large"));
  EXPECT_EQ(again.get("zeta"), json::Value(json::Array{1, "two"}));
}

TEST(ConfigManager, AFileThatIsNotJsonGivesTheDefaultsAndIsKeptAsideAtTheFirstChange) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  const std::string bad = file + ".bad";
  // Near misses count as broken too: a trailing comma, a second document, a byte order mark, a
  // comment and single quotes.
  const std::string cases[] = {
      "",         " \n\t ",     "{",     "{\"theme\": \"light\",}", "{} x",
      "{}{}",     "\xEF\xBB\xBF{\"theme\": \"light\"}",   "// c\n{}",
      "{'theme': 'light'}",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    write_bytes(file, bytes);
    // An older kept copy is in the way, to show when it is replaced: not at load, but at the first
    // write.
    write_bytes(bad, "an older copy");
    ConfigManager config(file);
    EXPECT_EQ(config.config(), ConfigManager::defaults());
    ASSERT_TRUE(config.load_notice().has_value());
    EXPECT_NE(config.load_notice()->find("config.json is not valid JSON"), std::string::npos);
    // The notice names the path of the kept copy, so that the user can find the old settings.
    EXPECT_NE(config.load_notice()->find(bad), std::string::npos) << *config.load_notice();
    EXPECT_EQ(read_bytes(file), bytes);  // untouched until the first change
    EXPECT_EQ(read_bytes(bad), "an older copy");
    // Saving without a change counts as the first write: it moves the bad bytes aside and then
    // writes the defaults.
    EXPECT_TRUE(config.save_config());
    EXPECT_EQ(read_bytes(bad), bytes);
    EXPECT_EQ(read_bytes(file), kDefaultsFile);
    // Only once: the next change leaves the kept file be.
    config.set_theme("light");
    // A second move would put the good file just written over the only copy of the user's bytes.
    EXPECT_EQ(read_bytes(bad), bytes);
    EXPECT_EQ(read_bytes(file), with_theme(kDefaultsFile, "light"));
    // The file now on disk is valid, so a new manager has nothing to report.
    EXPECT_FALSE(ConfigManager(file).load_notice().has_value());
  }
  std::filesystem::remove(bad);
  // A link to nowhere is no file.
  std::filesystem::create_symlink(dir / "nowhere.json", dir / "link.json");
  EXPECT_EQ(ConfigManager(dir / "link.json").config(), ConfigManager::defaults());
  // Nor is a path under a file.
  EXPECT_EQ(ConfigManager(file + "/config.json").config(), ConfigManager::defaults());
  // Neither has anything to keep.
  EXPECT_FALSE(ConfigManager(dir / "link.json").load_notice().has_value());
  EXPECT_FALSE(ConfigManager(file + "/config.json").load_notice().has_value());
}

// The kept copy goes beside the file the link points to, not beside the link, and the save writes
// through the link without replacing it.
TEST(ConfigManager, AnInvalidFileBehindALinkIsKeptBesideItAndTheLinkStays) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "dotfiles");
  const std::string real = dir / "dotfiles/settings.json";
  write_bytes(real, "{oops");
  std::filesystem::create_symlink(real, dir / "config.json");
  ConfigManager config(dir / "config.json");
  ASSERT_TRUE(config.load_notice().has_value());
  // The notice gives the real file's path, though the manager was given the link's.
  EXPECT_NE(config.load_notice()->find(real + ".bad"), std::string::npos) << *config.load_notice();
  config.set_theme("light");
  EXPECT_EQ(read_bytes(real + ".bad"), "{oops");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "config.json"));
  EXPECT_EQ(read_bytes(real), with_theme(kDefaultsFile, "light"));
}

// Keeping the old bytes comes before the write. If that fails, the write must not happen, as it
// would destroy their only copy.
TEST(ConfigManager, AnInvalidFileThatCantBeKeptIsNotOverwritten) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  write_bytes(file, "{oops");
  // A folder full of things where the kept copy would go.
  std::filesystem::create_directory(file + ".bad");
  // With something inside, the folder can't simply be replaced by the kept file.
  write_bytes(file + ".bad/inside", "x");
  ConfigManager config(file);
  std::vector<std::string> reported;
  config.set_save_error_handler([&](const std::string& error) { reported.push_back(error); });
  testing::internal::CaptureStdout();
  config.set_theme("light");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(read_bytes(file), "{oops");
  // The change still holds for the running program, even though the disk has the old bytes.
  EXPECT_EQ(config.get_theme(), json::Value("light"));
  ASSERT_TRUE(config.last_save_error().has_value());
  EXPECT_EQ(out, "Error saving config: " + *config.last_save_error() + "\n");
  // The handler gets the bare description; the words "Error saving config: " are added for the
  // printed line only.
  EXPECT_EQ(reported, std::vector<std::string>{*config.last_save_error()});
  EXPECT_NE(config.last_save_error()->find(file + ".bad"), std::string::npos) << *config.last_save_error();
  // Once the way is clear, the next change keeps the file and writes.
  std::filesystem::remove_all(file + ".bad");
  // The failed attempt must not count as done: this one still moves the bytes aside and then
  // writes the theme held in memory. Success clears the last error and does not call the handler,
  // so its count stays at 1.
  EXPECT_TRUE(config.save_config());
  EXPECT_FALSE(config.last_save_error().has_value());
  EXPECT_EQ(read_bytes(file + ".bad"), "{oops");
  EXPECT_EQ(read_bytes(file), with_theme(kDefaultsFile, "light"));
  EXPECT_EQ(reported.size(), 1u);
}

// Unlike broken syntax, these files do not fall back to the defaults: the constructor throws, and
// the creator must deal with it.
TEST(ConfigManager, LoadFailuresThatPassToTheCreator) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  // The first six are valid JSON but not objects, so they can't hold settings. The last is a
  // well-formed number of 4301 digits that the reader still refuses.
  const std::string cases[] = {
      "[]",       "42",        "null",        "\"text\"",      "true",        "1.5",
      "{\"theme\": \"caf\xE9\"}",             // not UTF-8
      "{\"theme\": \"\xED\xA0\x80\"}",        // a surrogate is not UTF-8 either
      "{\"n\": " + std::string(4301, '1') + "}",  // not a syntax error
  };
  for (const std::string& bytes : cases) {
    write_bytes(file, bytes);
    try {
      ConfigManager config(file);
      // Reached only if the constructor did not throw. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << "loaded: " << bytes.substr(0, 30);
    } catch (const gw::ConfigError& e) {
      EXPECT_GT(std::string(e.what()).size(), 10u);
      // The message must fit on one line.
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
  // What is not a file is refused at once; a FIFO or a device would keep
  // the start waiting for ever.
  std::filesystem::remove(file);
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  for (const std::string& path : {dir / "folder", dir / "fifo", std::string("/dev/zero")}) {
    try {
      ConfigManager config(path);
      ADD_FAILURE() << "loaded: " << path;
    } catch (const gw::ConfigError& e) {
      // A search from the end that starts at 0 can only match at 0, so this checks that the
      // message begins with the path.
      EXPECT_EQ(std::string(e.what()).rfind(path + " is a ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(", not a settings file"), std::string::npos) << e.what();
    }
  }

  write_bytes(file, "{}");
  ::chmod(file.c_str(), 0);
  // Root can read a file whatever its mode, so the check below means something only after
  // privileges are dropped. If they can't be, the test is skipped from here on, with the checks
  // above already made.
  gw::test::Unprivileged user;
  if (!user.active()) GTEST_SKIP() << "can't drop privileges";
  EXPECT_THROW(ConfigManager config(file), gw::ConfigError);
}

// A save can fail for a folder in the way, for a path under a plain file or for a folder that
// can't be written to. Each time the value stays in memory and the file on disk stays as it was.
TEST(ConfigManager, FailedWritesReportAndKeepTheValueInMemory) {
  ScratchDir dir;
  // A directory in the way, and a path under a file.
  std::filesystem::create_directory(dir / "blocked");
  write_bytes(dir / "plain", "x");
  for (const std::string& file : {dir / "blocked/config.json", dir / "plain/config.json"}) {
    ConfigManager config(file);
    // The folder is made only after the manager: had it been there at load, the constructor would
    // have thrown. The other path lies under a plain file, which loads as no file at all.
    if (file == dir / "blocked/config.json") std::filesystem::create_directory(file);
    std::vector<std::string> reported;
    config.set_save_error_handler([&](const std::string& error) { reported.push_back(error); });
    testing::internal::CaptureStdout();
    config.set_theme("light");
    config.set_theme("dark");
    // Saving also reports failure through its result, while set_theme returns nothing that is
    // checked here.
    const bool saved = config.save_config();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(saved);
    EXPECT_EQ(config.get_theme(), json::Value("dark"));
    // Two changes and one save make three attempts, each printing exactly one line. An assertion,
    // because the lines are looked into below.
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_EQ(out.rfind("Error saving config: ", 0), 0u) << out;
    EXPECT_NE(out.find("\nError saving config: "), std::string::npos) << out;
    // Each failure reaches the program too, with the line's description.
    ASSERT_TRUE(config.last_save_error().has_value());
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported.back(), *config.last_save_error());
    EXPECT_NE(out.find("Error saving config: " + reported.front() + "\n"), std::string::npos) << out;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "blocked/config.json"));
  EXPECT_EQ(read_bytes(dir / "plain"), "x");

  // A read-only folder holding a writable settings file: the file stays
  // whole.
  const std::string ro = dir / "ro";
  std::filesystem::create_directory(ro);
  // The file itself may be written by everyone, but its folder may not. The save must fail rather
  // than write over the file in place, where a break halfway would leave it torn.
  write_bytes(ro + "/config.json", R"({"theme": "light"})");
  ::chmod((ro + "/config.json").c_str(), 0666);
  ::chmod(ro.c_str(), 0555);
  // Root would not be held back by the folder's mode, and the save would succeed.
  gw::test::Unprivileged user;
  if (!user.active()) GTEST_SKIP() << "can't drop privileges";
  ConfigManager config(ro + "/config.json");
  testing::internal::CaptureStdout();
  config.add_recent_file("/tmp/a.txt");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Error saving config: ", 0), 0u) << out;
  EXPECT_EQ(read_bytes(ro + "/config.json"), R"({"theme": "light"})");
  // The list is kept in memory although it never reached the disk.
  EXPECT_EQ(config.get_recent_files(), json::Value(paths({"/tmp/a.txt"})));
}

// A save through a link must change the target and leave the link a link; it also closes a file
// that others could read.
TEST(ConfigManager, SavesThroughALinkAndMakesTheFilePrivate) {
  ScratchDir dir;
  const std::string real = dir / "settings.json";
  write_bytes(real, R"({"theme": "light"})");
  ::chmod(real.c_str(), 0644);
  // The target is relative, so it is taken from the link's folder and not from the working
  // directory.
  std::filesystem::create_symlink("settings.json", dir / "config.json");
  ConfigManager config(dir / "config.json");
  EXPECT_EQ(config.get_theme(), json::Value("light"));
  config.set_theme("dark");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "config.json"));
  // Going back to "dark" makes the settings equal to the defaults, so the whole file can be
  // compared.
  EXPECT_EQ(read_bytes(real), kDefaultsFile);
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  // The mask leaves out the bits for the file type, so only the permissions are compared: 0644 has
  // become 0600.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The settings list the files the user works on: the folders made for them
// and the file are the user's alone, whatever the umask; a file an older
// version left open to others is closed at the next write. Folders that
// were there stay as they are.
TEST(ConfigManager, SettingsAndTheFoldersMadeForThemAreTheUsersAlone) {
  // A path that can't be examined gives 07777, which none of the checks below expects, so a
  // missing file fails them instead of passing unseen.
  const auto mode = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
  };
  // A known, loose umask: under a strict one such as 077 the private modes could come from the
  // umask and prove nothing.
  const mode_t umask_before = ::umask(022);
  ScratchDir dir;
  std::filesystem::create_directory(dir / "home");
  ::chmod((dir / "home").c_str(), 0755);
  const std::string file = dir / "home/.config/glyphwise/config.json";
  ConfigManager config(file);
  config.set_theme("light");
  EXPECT_EQ(mode(file), 0600u);
  EXPECT_EQ(mode(dir / "home/.config/glyphwise"), 0700u);
  EXPECT_EQ(mode(dir / "home/.config"), 0700u);
  // This folder was there before the save, so it keeps 0755, while the two made below it are 0700.
  EXPECT_EQ(mode(dir / "home"), 0755u);

  const std::string older = dir / "older.json";
  write_bytes(older, R"({"theme": "dark"})");
  ::chmod(older.c_str(), 0644);
  // The change is to the theme, but the write also closes the old file to others.
  ConfigManager(older).set_theme("light");
  EXPECT_EQ(mode(older), 0600u);
  ::umask(umask_before);
}

// Without a file (no home folder to keep one in) the settings work in
// memory, and each write says why it could not be kept.
TEST(ConfigManager, WithoutAFileTheSettingsLiveInMemory) {
  ScratchDir dir;
  const auto before = std::filesystem::current_path();
  // The empty scratch folder becomes the current one, so that a file written to a relative path by
  // mistake would show up in the count below.
  std::filesystem::current_path(dir.path());
  ConfigManager config("");
  EXPECT_EQ(config.config(), ConfigManager::defaults());
  testing::internal::CaptureStdout();
  // One line comes from this save and one from the change after it, which makes the two lines
  // expected below.
  EXPECT_FALSE(config.save_config());
  config.set_theme("light");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(config.get_theme(), json::Value("light"));
  EXPECT_EQ(out,
            "Error saving config: there is no home folder to keep the settings in\n"
            "Error saving config: there is no home folder to keep the settings in\n");
  // The distance from the first entry to the end is the number of entries: nothing was made on
  // disk.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
  std::filesystem::current_path(before);
}

// A config.json in the folder the application starts from is taken for
// its settings only when it is the user's own regular file holding nothing
// but this application's settings; everything else is some other
// program's file, or a trap laid by another user.
TEST(ConfigManager, AStartFolderFileIsOursOnlyWhenItHoldsOurSettingsAlone) {
  using Candidate = ConfigManager::Candidate;
  ScratchDir dir;
  const std::string file = dir / "config.json";
  struct Case {
    const char* name;
    std::string bytes;
    Candidate expected;
  };
  // The second case has keys that are not among the defaults but still count as ours. One foreign
  // key is enough to refuse a file, and so is an empty object, which shows nothing of ours.
  const Case cases[] = {
      {"ours, as written", kDefaultsFile, Candidate::Ours},
      {"ours, with the window's keys", R"({"theme": "light", "live_preview": true, "restore_texts": false})",
       Candidate::Ours},
      {"another program's", R"({"name":"my-web-app","port":8080})", Candidate::NotOurs},
      {"ours and another's keys", R"({"theme": "light", "port": 8080})", Candidate::NotOurs},
      {"an array", R"(["a","b"])", Candidate::NotOurs},
      {"an empty object", "{}", Candidate::NotOurs},
      {"not JSON", "{", Candidate::NotOurs},
      {"not UTF-8", "{\"theme\": \"caf\xE9\"}", Candidate::NotOurs},
  };
  for (const Case& c : cases) {
    write_bytes(file, c.bytes);
    EXPECT_EQ(ConfigManager::examine_candidate(file), c.expected) << c.name;
    // Examining must not change the file, which may belong to another program.
    EXPECT_EQ(read_bytes(file), c.bytes) << c.name;
  }
  std::filesystem::remove(file);
  EXPECT_EQ(ConfigManager::examine_candidate(file), Candidate::Absent);

  // Not regular files, a link to our own file among them, are not read.
  const std::string own = dir / "own.json";
  write_bytes(own, kDefaultsFile);
  std::filesystem::create_symlink(own, file);
  // The link leads to a file that would count as ours, so this shows that the path itself is
  // judged and the link is not followed.
  EXPECT_EQ(ConfigManager::examine_candidate(file), Candidate::NotRegular);
  std::filesystem::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
  // The answer must come without opening the FIFO to read, which would wait for a writer.
  EXPECT_EQ(ConfigManager::examine_candidate(file), Candidate::NotRegular);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(ConfigManager::examine_candidate(file), Candidate::NotRegular);
  std::filesystem::remove(file);

  // The owner checks below need chown, so for other users the test ends here, after the checks
  // that need no privileges.
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  write_bytes(file, kDefaultsFile);
  ::chmod(file.c_str(), 0666);
  ASSERT_EQ(::chown(file.c_str(), 4242, 4242), 0);
  // The content is ours and the file can be read, so only the owner can be the reason for refusing
  // it.
  EXPECT_EQ(ConfigManager::examine_candidate(file), Candidate::OtherOwner);
  // The user's own file that the user can't read (as root can).
  ::chmod(file.c_str(), 0);
  // The owner must be changed while still root, before the privileges are dropped. The result is
  // Unreadable and not OtherOwner only if the test then runs as user 65534.
  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  gw::test::Unprivileged user;
  if (!user.active()) GTEST_SKIP() << "can't drop privileges";
  EXPECT_EQ(ConfigManager::examine_candidate(file), Candidate::Unreadable);
}

// Adding a path removes its first equal entry, puts it at the front and cuts the list to ten.
// Paths are compared as plain text, so "./a" and "a" are two entries.
TEST(ConfigManager, RecentFiles) {
  const json::Array ten = paths({"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"});
  struct Case {
    const char* name;
    json::Value stored;  // null: key as loaded from defaults
    std::vector<const char*> added;
    json::Array expected;
  };
  // With x, y, x stored, adding x takes out the first x and leaves y, x; the new one in front
  // gives x, y, x again. Twelve stored paths and a new one make 13, of which the last three go.
  // The number 1 is not the string "1", so both stay.
  const Case cases[] = {
      {"first", json::Value(), {"a"}, paths({"a"})},
      {"newest first", json::Value(), {"a", "b", "c"}, paths({"c", "b", "a"})},
      {"third of ten moves to the front", ten, {"p2"},
       paths({"p2", "p0", "p1", "p3", "p4", "p5", "p6", "p7", "p8", "p9"})},
      {"eleventh drops the last", ten, {"new"},
       paths({"new", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"})},
      {"case counts", json::Value(), {"/A.txt", "/a.txt"}, paths({"/a.txt", "/A.txt"})},
      {"no normalisation", json::Value(), {"./a", "a"}, paths({"a", "./a"})},
      {"only the first copy goes", paths({"x", "y", "x"}), {"x"}, paths({"x", "y", "x"})},
      {"long list cut to ten", paths({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}),
       {"z"}, paths({"z", "a", "b", "c", "d", "e", "f", "g", "h", "i"})},
      {"not a list starts afresh", json::Value(5), {"a"}, paths({"a"})},
      {"other values are never equal", json::Array{1, json::Value()}, {"1"},
       json::Array{"1", 1, json::Value()}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string file = dir / "config.json";
    // Null means that no file is written, so the case starts from the empty default list.
    if (!c.stored.is_null())
      write_bytes(file, "{\"recent_files\": " + json::write(c.stored, json::kCompact) + "}");
    ConfigManager config(file);
    for (const char* p : c.added) config.add_recent_file(p);
    EXPECT_EQ(config.get_recent_files(), json::Value(c.expected)) << c.name;
    // A second manager reads the same list, so the order and the cut are on disk and not only in
    // memory.
    EXPECT_EQ(ConfigManager(file).get_recent_files(), json::Value(c.expected)) << c.name;
  }
}

// The file is pure ASCII, so it reads the same whatever encoding a tool assumes. U+1F600 lies
// above U+FFFF and needs two escapes: less 0x10000 it is 0xF600, which splits into d83d and de00.
TEST(ConfigManager, NonAsciiIsWrittenAsEscapesAndReadBack) {
  ScratchDir dir;
  const std::string file = dir / "config.json";
  ConfigManager config(file);
  config.add_recent_file("/home/ren\u00e9/\U0001F600\t\"q\"\x7F.txt");
  const std::string text = read_bytes(file);
  EXPECT_NE(text.find(R"("/home/ren\u00e9/\ud83d\ude00\t\"q\"\u007f.txt")"), std::string::npos)
      << text;
  // Read as unsigned: as a signed char a byte from 0x80 up would be negative and pass the check.
  for (unsigned char c : text) EXPECT_LT(c, 0x80);
  // Reading back must give the path as it was added, with the two escapes joined into one
  // character again.
  EXPECT_EQ(ConfigManager(file).get_recent_files(),
            json::Value(paths({"/home/ren\u00e9/\U0001F600\t\"q\"\x7F.txt"})));
  EXPECT_EQ(text.back(), '}');
}
