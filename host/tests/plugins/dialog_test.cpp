/*
 * Drives the dialog plug-in against real GTK choosers and message dialogs. Each test sends a
 * command with JSON options, waits for the window it opens, inspects or steers it, then answers it
 * and checks the JSON reply. show spins the main loop until a visible toplevel of the wanted type
 * appears. settle answers that dialog and spins until the reply callback has filled the optional.
 * Before each test, three files are written into a fresh temporary folder so filters and
 * selections have something to match.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>

#include "plugins/plugin_call.h"
#include "support/temporary_folder.h"
#include "shell/plugins/dialog_plugin.h"

namespace korvane::shell {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using json = nlohmann::json;

// Drives the real choosers the way a user would: the plug-in shows one, the test finds it on
// screen, picks and answers it.
class DialogTest : public testing::Test {
 protected:
  // gtk_init_check returns false instead of exiting when there is no display, so the suite fails
  // its setup rather than the process ending.
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

  void SetUp() override {
    // Report.CSV lets the filter test show that a lowercase csv extension admits an uppercase one,
    // and notes.txt that other extensions are left out; each file holds its own name.
    for (const char* name : {"Report.CSV", "notes.txt", "b.csv"}) std::ofstream(folder_ / name) << name;
  }

  // Starts the command and returns the dialog it put on screen.
  template <class Kind>
  Kind* show(std::string_view command, const json& args, std::optional<Reply>& answer, GType type) {
    // The reply arrives later through the callback, which only stores it; settle reads it after
    // the dialog has been answered.
    EXPECT_TRUE(dialogs_.call(command, args, [&](Reply reply) { answer = std::move(reply); }));
    GtkWindow* found = nullptr;
    // If several visible windows match, the last one in the list wins; when spin_until returns
    // without a match, found stays null and the tests stop at ASSERT_NE.
    spin_until([&] {
      GList* windows = gtk_window_list_toplevels();
      for (GList* item = windows; item; item = item->next) {
        if (G_TYPE_CHECK_INSTANCE_TYPE(item->data, type) && gtk_widget_get_visible(GTK_WIDGET(item->data))) found = GTK_WINDOW(item->data);
      }
      g_list_free(windows);
      return found != nullptr;
    });
    return reinterpret_cast<Kind*>(found);
  }

  // Sends the response as if a button were pressed, then runs the loop until the callback has
  // stored a reply; with no reply it returns the string "no answer", so the comparison fails
  // instead of parsing nothing.
  static json settle(GtkDialog* dialog, GtkResponseType response, std::optional<Reply>& answer) {
    gtk_dialog_response(dialog, response);
    EXPECT_TRUE(spin_until([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer && answer->ok);
    return answer ? json::parse(answer->json) : json("no answer");
  }

  // The contains flag marks the display name as the only field filled in, so the filter judges by
  // that name alone and touches no file.
  static bool filter_admits(GtkFileFilter* filter, const char* name) {
    GtkFileFilterInfo info{GTK_FILE_FILTER_DISPLAY_NAME, nullptr, nullptr, name, nullptr};
    return gtk_file_filter_filter(filter, &info);
  }

  testing_support::TemporaryFolder temporary_;
  // temporary_ is declared first, so it is built before this reference binds to its path.
  const fs::path& folder_ = temporary_.path();
  DialogPlugin dialogs_;
};

TEST_F(DialogTest, OpenAnswersThePickedFileWithFiltersOfAnyCase) {
  std::optional<Reply> answer;
  const json options = {{"directory", false}, {"multiple", false}, {"defaultPath", folder_.string()},
                        {"filters", {{{"name", "Spreadsheets"}, {"extensions", {"csv", "xlsx"}}}}}};
  auto* dialog = show<GtkFileChooserDialog>("open", {{"options", options}}, answer, GTK_TYPE_FILE_CHOOSER_DIALOG);
  ASSERT_NE(dialog, nullptr);
  // The list has one filter per entry of options.filters; GTK keeps owning the filters, so only
  // the list is freed and filter stays usable.
  GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog));
  ASSERT_EQ(g_slist_length(filters), 1u);
  auto* filter = GTK_FILE_FILTER(filters->data);
  g_slist_free(filters);
  EXPECT_STREQ(gtk_file_filter_get_name(filter), "Spreadsheets");
  EXPECT_TRUE(filter_admits(filter, "Report.CSV"));
  EXPECT_TRUE(filter_admits(filter, "b.csv"));
  EXPECT_FALSE(filter_admits(filter, "notes.txt"));

  gtk_file_chooser_set_filename(GTK_FILE_CHOOSER(dialog), (folder_ / "b.csv").c_str());
  // The chooser selects the file only once it has loaded the folder: slow on a busy machine.
  EXPECT_TRUE(spin_until([&] {
    g_autofree char* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    return chosen && folder_ / "b.csv" == chosen;
  }));
  EXPECT_EQ(settle(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT, answer), (folder_ / "b.csv").string());
}

TEST_F(DialogTest, CancelAnswersNull) {
  for (const char* command : {"open", "save"}) {
    std::optional<Reply> answer;
    auto* dialog = show<GtkFileChooserDialog>(command, {{"options", {{"directory", true}}}}, answer, GTK_TYPE_FILE_CHOOSER_DIALOG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(settle(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL, answer), json()) << command;
  }
}

TEST_F(DialogTest, SaveSuggestsTheNameAndAnswersTheChosenPath) {
  std::optional<Reply> answer;
  const json options = {{"defaultPath", (folder_ / "korvane-backup-20260101.json").string()}};
  auto* dialog = show<GtkFileChooserDialog>("save", {{"options", options}}, answer, GTK_TYPE_FILE_CHOOSER_DIALOG);
  ASSERT_NE(dialog, nullptr);
  // The name part of defaultPath becomes the suggested name, and accepting answers the full path,
  // so the folder part is kept as well.
  g_autofree char* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(dialog));
  EXPECT_STREQ(name, "korvane-backup-20260101.json");
  spin_for(100);
  EXPECT_EQ(settle(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT, answer), (folder_ / "korvane-backup-20260101.json").string());
}

TEST_F(DialogTest, MessageAnswersNullOnceDismissed) {
  std::optional<Reply> answer;
  auto* dialog = show<GtkMessageDialog>("message", {{"message", "Saved."}, {"title", "Korvane"}, {"kind", "warning"}}, answer,
                                        GTK_TYPE_MESSAGE_DIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Korvane");
  // A message dialog gives no reply while it is shown; dismissing it with OK answers null, as
  // cancel does for the choosers.
  EXPECT_FALSE(answer.has_value());
  EXPECT_EQ(settle(GTK_DIALOG(dialog), GTK_RESPONSE_OK, answer), json());
}

}  // namespace
}  // namespace korvane::shell
