// Contact sheets: every picture of a data folder on one page, for looking at art.
#include "bake.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

namespace bake {

namespace {

// Page geometry: each cell takes kCell + kGap across and kCell + kLabel + kGap down, with kGap
// before the first column and kHeader above the first row.
constexpr int kCell = 200;      // the box a picture is fitted into
constexpr int kLabel = 38;      // room for the name and size under it
constexpr int kGap = 12;
constexpr int kHeader = 40;
constexpr int kMaxColumns = 6;
constexpr double kMaxZoom = 8.0;  // tiny pictures are blown up, but pixel-sharp

// Paints a grey checkerboard of 10 px squares inside the box so transparent pixels stay visible.
// Odd rows start one square later (j & 1), which offsets them. All dark squares go into one path
// and are filled once. The clip is undone by the restore.
void checker(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
    constexpr int sq = 10;
    for (int j = 0; j * sq < h; ++j)
        for (int i = (j & 1); i * sq < w; i += 2) cairo_rectangle(cr, x + i * sq, y + j * sq, sq, sq);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Toy text: enough for labels, and needs nothing beyond cairo.
void label(cairo_t* cr, const std::string& text, double cx, double y, double size, double grey)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    std::string shown = text;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, shown.c_str(), &ext);
    // Each pass drops four leading characters and prepends "...". For example, "abcdefgh" becomes
    // "...efgh" and then "...fgh", so after the first pass each pass trims one more character. The
    // loop stops at four characters, so a label can still overflow.
    while (ext.x_advance > kCell && shown.size() > 4) {  // too long: keep the end, it has the distinctive part
        shown = "..." + shown.substr(4);
        cairo_text_extents(cr, shown.c_str(), &ext);
    }
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_move_to(cr, cx - ext.x_advance / 2, y);
    cairo_show_text(cr, shown.c_str());
}

// An empty folder (the data root) is named "data". Slashes become underscores, so "ui/icons" gives
// "ui_icons.png" flat in the contact folder.
std::string sheet_name(const std::string& folder)
{
    if (folder.empty()) return "data";
    std::string name = folder;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

}  // namespace

void write_contact_sheets(const std::filesystem::path& contact_dir, const std::filesystem::path& data_dir,
                          const std::vector<Recipe>& recipes, std::ostream& err)
{
    // Only pictures outside the root are grouped here. Each folder key gets at least one output,
    // so n is never zero below and cols never divides by zero.
    std::map<std::string, std::vector<std::string>> folders;  // folder -> outputs, sorted by the map
    for (const Recipe& r : recipes) {
        if (r.in_root || !r.is_picture) continue;
        const std::filesystem::path p(r.output);
        folders[p.parent_path().generic_string()].push_back(r.output);
    }
    std::filesystem::create_directories(contact_dir);
    for (auto& [folder, outputs] : folders) {
        std::sort(outputs.begin(), outputs.end());
        const int n = static_cast<int>(outputs.size());
        // For example, with 14 pictures: cols 6, rows 3, page 12 + 6·212 = 1284 wide and 40 +
        // 3·250 + 12 = 802 tall.
        const int cols = std::min(n, kMaxColumns);
        const int rows = (n + cols - 1) / cols;
        const int page_w = kGap + cols * (kCell + kGap);
        const int page_h = kHeader + rows * (kCell + kLabel + kGap) + kGap;
        // A failure on one folder's sheet is reported to err and the remaining folders still get
        // their sheets.
        try {
            Surface page = make_surface(page_w, page_h, false);
            Cairo cr = make_cairo(page.get());
            cairo_set_source_rgb(cr.get(), 0.16, 0.17, 0.20);
            cairo_paint(cr.get());
            cairo_select_font_face(cr.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr.get(), 18);
            cairo_set_source_rgb(cr.get(), 0.95, 0.95, 0.95);
            cairo_move_to(cr.get(), kGap, 27);
            const std::string title = (folder.empty() ? std::string("(data)") : folder + "/") + "  " +
                                      std::to_string(n) + (n == 1 ? " picture" : " pictures");
            cairo_show_text(cr.get(), title.c_str());

            for (int i = 0; i < n; ++i) {
                const double x = kGap + (i % cols) * (kCell + kGap);
                const double y = kHeader + (i / cols) * (kCell + kLabel + kGap);
                // The checker goes down first so the picture's transparent parts show it.
                checker(cr.get(), x, y, kCell, kCell);
                const std::string name = std::filesystem::path(outputs[i]).filename().string();
                std::string info;
                try {
                    Surface pic = load_picture(data_dir / outputs[i]);
                    const int w = cairo_image_surface_get_width(pic.get());
                    const int h = cairo_image_surface_get_height(pic.get());
                    // Fit the longer side into the cell. For example, 16 x 16 gives 12.5, floored
                    // to 12 and capped to 8, so it is shown at 128 px. 150 x 80 gives about 1.33,
                    // which stays fractional because it is below 2.
                    double zoom = std::min(static_cast<double>(kCell) / w, static_cast<double>(kCell) / h);
                    // Blow small pictures up by whole steps so their pixels stay square.
                    if (zoom >= 2.0) zoom = std::min(std::floor(zoom), kMaxZoom);
                    const double dw = w * zoom, dh = h * zoom;
                    cairo_save(cr.get());
                    cairo_translate(cr.get(), x + (kCell - dw) / 2, y + (kCell - dh) / 2);
                    cairo_scale(cr.get(), zoom, zoom);
                    cairo_set_source_surface(cr.get(), pic.get(), 0, 0);
                    // Nearest-neighbour filtering keeps enlarged pixels square. Shrunk pictures
                    // (zoom below 1) get smoothed instead.
                    cairo_pattern_set_filter(cairo_get_source(cr.get()),
                                             zoom >= 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
                    cairo_paint(cr.get());
                    cairo_restore(cr.get());
                    info = std::to_string(w) + " x " + std::to_string(h);
                    if (zoom != 1.0) {
                        char z[32];
                        // The %.2g format prints 0.5 as "x0.5", 8 as "x8" and 1.333 as "x1.3".
                        std::snprintf(z, sizeof z, "   (shown x%.2g)", zoom);
                        info += z;
                    }
                } catch (const std::exception& e) {
                    info = "not baked";
                }
                // Both baselines (16 and 32 px below the cell) fit inside the kLabel strip.
                label(cr.get(), name, x + kCell / 2.0, y + kCell + 16, 13, 0.95);
                label(cr.get(), info, x + kCell / 2.0, y + kCell + 32, 11, 0.65);
            }
            // The flush makes all drawing reach the pixel data before it is encoded.
            cairo_surface_flush(page.get());
            write_file_atomically(contact_dir / (sheet_name(folder) + ".png"), encode_png(page.get()));
        } catch (const std::exception& e) {
            err << "bake: contact sheet for " << sheet_name(folder) << ": " << e.what() << '\n';
        }
    }
}

}  // namespace bake
