#!/usr/bin/env bash
# Draws every picture of the program from shapes, gradients and DejaVu glyphs, each at its own size
# and again at twice the pixels (NAME@2x.EXT beside NAME.EXT) for screens scaled to 150 or 200 %.
# Run from any folder: ./content/pictures/draw.sh. It writes into its own folder
# and gives byte-identical files on every run.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

CONVERT=${CONVERT:-convert}
command -v "$CONVERT" >/dev/null || { echo "draw.sh: ImageMagick's convert is needed" >&2; exit 1; }
RSVG=${RSVG:-rsvg-convert}
command -v "$RSVG" >/dev/null || { echo "draw.sh: rsvg-convert is needed (install librsvg2-bin)" >&2; exit 1; }

FONTS=/usr/share/fonts/truetype/dejavu
SANS=$FONTS/DejaVuSans.ttf
SERIF_BOLD=$FONTS/DejaVuSerif-Bold.ttf
for font in "$SANS" "$SERIF_BOLD"; do
    [[ -r $font ]] || { echo "draw.sh: missing $font (install fonts-dejavu-core)" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Numbers are written and read with a decimal point, whatever the user's locale.
export LC_ALL=C

# The same bytes on every run: one thread, and no time stamps or comments in the files.
export MAGICK_THREAD_LIMIT=1
# shellcheck disable=SC2054 # the commas belong to ImageMagick's option values
# 8 bits per channel: 16-bit files decode about three times slower and show no difference.
PNG=(-strip -depth 8 -define png:exclude-chunks=date,time -define png:compression-level=9)
JPEG=(-strip -sampling-factor 1x1 -quality 92)

im() { "$CONVERT" "$@"; }

# Each picture is drawn by a function whose first argument S is the scale: 1 for the picture at its
# own size, 2 for the same shapes and glyphs drawn afresh at twice the pixels (never an enlargement
# of the small one). The sizes at 1 are the ones the screens lay out for.
scales=(1 2)

# Prints FILE as named at scale S: unchanged at 1, else with @Sx before the extension, the name
# under which Qt looks for a picture drawn for a screen with S device pixels to the point.
at_scale() {
    local s=$1 file=$2
    if [ "$s" = 1 ]; then echo "$file"; else echo "${file%.*}@${s}x.${file##*.}"; fi
}

# Prints where to write FILE, a PNG picture with transparent parts, at scale S. Above 1 it is
# always written in true colour with alpha: ImageMagick would keep a picture of few colours as a
# palette, which Qt decodes to an indexed QImage, and Qt 6.4 crashes scaling one of those smoothly.
# At 1 the files are written as they always have been.
with_alpha() {
    local s=$1 file=$2
    if [ "$s" = 1 ]; then echo "$file"; else echo "PNG32:$(at_scale "$s" "$file")"; fi
}

# Prints the product of A and B as short as it can be written (1.5 times 2 is 3).
times() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%g", a * b }'; }

# Prints what goes before a -draw string to draw it S times larger: its points, radii and the
# stroke width all grow. Nothing at scale 1.
zoom() {
    if [ "$1" != 1 ]; then printf 'scale %s,%s ' "$1" "$1"; fi
}

# Advance width in pixels of TEXT in FONT at SIZE points (with KERNING extra per letter).
advance() {
    local font=$1 size=$2 kerning=$3 text=$4
    im -debug annotate xc: -font "$font" -pointsize "$size" -kerning "$kerning" \
        -annotate 0 "$text" null: 2>&1 | sed -n 's/.*; width: \([0-9.]*\);.*/\1/p' | head -n 1 |
        xargs printf '%.0f\n'
}

# Writes OUT: TEXT in small capitals (first letter tall, the rest short capitals) on a transparent
# background as wide as the text, with the baseline BIG + 2 pixels from the top, so that names with
# and without a descender (the Q of Aquarius) sit on the same line. At scale S the sizes given are
# already S times larger, and so are the margins.
small_caps() {
    local out=$1 text=$2 colour=$3 font=$4 big=$5 small=$6 kerning=$7 s=$8
    local first=${text:0:1} rest=${text:1}
    first=${first^^}
    rest=${rest^^}
    local w_first w_rest
    w_first=$(advance "$font" "$big" "$kerning" "$first")
    w_rest=$(advance "$font" "$small" "$kerning" "$rest")
    im -size $((w_first + w_rest + 6 * s))x$((big + 8 * s)) xc:none -font "$font" -fill "$colour" \
        -kerning "$kerning" -pointsize "$big" -annotate +$((2 * s))+$((big + 2 * s)) "$first" \
        -pointsize "$small" -annotate +$((3 * s + w_first))+$((big + 2 * s)) "$rest" "$out"
}

# Writes OUT: GLYPH in COLOUR, drawn large and thickened, then scaled down to fit in BOX x BOX
# pixels (so every glyph is sharp and about the same size), centred on a transparent square with
# a soft SHADOW colour below and to the right. At scale S, BOX is already S times larger.
glyph_with_shadow() {
    local out=$1 glyph=$2 colour=$3 box=$4 shadow=$5 s=$6
    im -size $((600 * s))x$((600 * s)) xc:none -font "$SANS" -pointsize $((360 * s)) \
        -fill "$colour" -stroke "$colour" -strokewidth $((9 * s)) -gravity center \
        -annotate +0+0 "$glyph" -trim +repage -filter Lanczos -resize "${box}x${box}" \
        -background none -gravity center -extent $((box + 24 * s))x$((box + 24 * s)) \
        \( +clone -fill "$shadow" -colorize 100 -channel RGBA -blur 0x$((3 * s)) \
            -channel A -evaluate multiply 0.6 +channel -roll +$((2 * s))+$((3 * s)) \) \
        +swap -compose over -composite "$out"
}

# ---------------------------------------------------------------------------------------------
# The twelve sign pictures: the glyph on a gradient in the colours of the sign's element.
# name | glyph | dark colour | light colour | gradient angle | glyph colour
signs=(
    "aries|♈|#6e0b10|#e8571c|150|#fff3e2"
    "taurus|♉|#173f16|#6f9a3a|200|#f6f3df"
    "gemini|♊|#2f6aa8|#92c3ea|120|#ffffff"
    "cancer|♋|#0a2356|#1f7a96|160|#e4f8ff"
    "leo|♌|#8a2c00|#f0a328|210|#fff6dd"
    "virgo|♍|#3c4a1c|#93a55a|135|#fbf8e6"
    "libra|♎|#5b4a9e|#b3a3e0|195|#ffffff"
    "scorpio|♏|#050f2a|#13586a|120|#d9f6ff"
    "sagittarius|♐|#5a0830|#dd4a26|170|#ffeedd"
    "capricorn|♑|#33200f|#7d5c36|215|#f7efdd"
    "aquarius|♒|#275f9a|#8d86d4|145|#ffffff"
    "pisces|♓|#0b3562|#25a095|190|#e2fffa"
)

# sign_picture S NAME GLYPH DARK LIGHT ANGLE INK writes signs/NAME.jpg at scale S (200 x 200 at 1).
sign_picture() {
    local s=$1 name=$2 glyph=$3 dark=$4 light=$5 angle=$6 ink=$7
    local z size=$((200 * s))x$((200 * s))
    z=$(zoom "$s")
    glyph_with_shadow "$tmp/glyph.png" "$glyph" "$ink" $((94 * s)) black "$s"
    small_caps "$tmp/name.png" "$name" "$ink" "$SERIF_BOLD" $((17 * s)) $((13 * s)) \
        "$(times 1.5 "$s")" "$s"
    im -size "$size" -define gradient:angle="$angle" gradient:"$dark-$light" \
        \( -size "$size" radial-gradient:"#ffffff50-#ffffff00" \) -geometry +0-$((16 * s)) \
        -compose over -composite \
        -fill none -stroke "${ink}40" -strokewidth 1.5 -draw "${z}circle 100,84 100,14" \
        -fill "#00000040" -stroke none -draw "${z}rectangle 0,166 200,200" \
        -fill none -stroke "${ink}70" -strokewidth 1 -draw "${z}line 24,166.5 176,166.5" \
        -stroke "${ink}60" -strokewidth 1.5 -draw "${z}roundrectangle 5,5 194,194 10,10" \
        "$tmp/glyph.png" -gravity center -geometry +0-$((16 * s)) -compose over -composite \
        "$tmp/name.png" -gravity south -geometry +0+$((6 * s)) -compose over -composite \
        "${JPEG[@]}" "$(at_scale "$s" "signs/$name.jpg")"
}

for row in "${signs[@]}"; do
    IFS='|' read -r name glyph dark light angle ink <<<"$row"
    for s in "${scales[@]}"; do
        sign_picture "$s" "$name" "$glyph" "$dark" "$light" "$angle" "$ink"
    done
done

# ---------------------------------------------------------------------------------------------
# The emblem: a golden sun rising over the horizon on a dark indigo disc inside a gold ring. It
# is written as SVG, the scalable icon of the desktop's icon theme, and every bitmap of it (the
# window icon, the themed icons at each size, the About tab's product picture) is rendered from
# that one drawing at 1024 x 1024 and scaled down, so the edges are smooth at every size.

# Prints a -draw string of N pointed rays around (CX,CY) from radius R1 to R2, spread over the
# angles FROM..TO degrees (0 = right, 90 = up), each HALF degrees wide at its foot.
rays() {
    awk -v cx="$1" -v cy="$2" -v r1="$3" -v r2="$4" -v n="$5" -v from="$6" -v to="$7" -v half="$8" '
    BEGIN {
        pi = atan2(0, -1)
        for (i = 0; i < n; i++) {
            a = (from + (to - from) * i / (n - 1)) * pi / 180
            h = half * pi / 180
            printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f ",
                cx + r1 * cos(a - h), cy - r1 * sin(a - h),
                cx + r2 * cos(a), cy - r2 * sin(a),
                cx + r1 * cos(a + h), cy - r1 * sin(a + h)
        }
    }'
}

# Prints a -draw string of small four-pointed stars: each star is "x,y,r" (r = arm length).
sparkles() {
    local star
    for star in "$@"; do
        IFS=, read -r x y r <<<"$star"
        awk -v x="$x" -v y="$y" -v r="$r" 'BEGIN {
            q = r * 0.28
            printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f ",
                x, y - r, x + q, y - q, x + r, y, x + q, y + q, x, y + r, x - q, y + q, x - r, y, x - q, y - q
        }'
    done
}

# Turns a -draw string of polygons ("polygon x,y x,y ... polygon ...") into SVG polygons.
svg_polygons() {
    awk '{
        n = split($0, word, " ")
        points = ""
        for (i = 1; i <= n; i++) {
            if (word[i] == "polygon") {
                if (points != "") printf "<polygon points=\"%s\"/>", points
                points = ""
            } else {
                points = points (points == "" ? "" : " ") word[i]
            }
        }
        if (points != "") printf "<polygon points=\"%s\"/>", points
    }' <<<"$1"
}

# Prints the emblem as SVG elements in a 1024 x 1024 space: its gradients, the gold ring and the
# sky disc with stars, rays, the sun, the ground with a golden horizon and the sun's reflection.
emblem_svg() {
    cat <<SVG
<defs>
<radialGradient id="emblem-sky" cx="512" cy="512" r="512" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#3d2f96"/><stop offset="1" stop-color="#120b35"/></radialGradient>
<radialGradient id="emblem-sun" cx="512" cy="610" r="512" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffeaa6"/><stop offset="1" stop-color="#f0901f"/></radialGradient>
<linearGradient id="emblem-gold" x1="0" y1="8" x2="0" y2="1016" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffe7a0"/><stop offset="1" stop-color="#b9801f"/></linearGradient>
<clipPath id="emblem-disc"><circle cx="512" cy="512" r="460"/></clipPath>
</defs>
<circle cx="512" cy="512" r="504" fill="url(#emblem-gold)"/>
<g clip-path="url(#emblem-disc)">
<rect width="1024" height="1024" fill="url(#emblem-sky)"/>
<g fill="#fff4c8">$(svg_polygons "$(sparkles 250,300,26 330,190,16 700,200,22 790,330,14 430,120,12 600,110,10)")</g>
<g fill="#f6b93b">$(svg_polygons "$(rays 512 610 246 390 9 10 170 6)")</g>
<circle cx="512" cy="610" r="210" fill="url(#emblem-sun)"/>
<rect x="0" y="610" width="1024" height="414" fill="#0c0827"/>
<rect x="0" y="598" width="1024" height="34" fill="#f6c14a"/>
<g fill="#e0a53a"><rect x="362" y="692" width="300" height="24" rx="12"/><rect x="427" y="772" width="170" height="22" rx="11"/><rect x="477" y="848" width="70" height="20" rx="10"/></g>
</g>
<circle cx="512" cy="512" r="463" fill="none" stroke="#7a4f10" stroke-width="6"/>
SVG
}

svg_document() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n'
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">\n'
    cat
    printf '</svg>\n'
}

# The icon of a saved reading: a sheet of paper with its corner turned down, the emblem and three
# lines of writing.
reading_svg() {
    cat <<SVG
<path d="M 200 40 H 664 L 840 216 V 956 a 28 28 0 0 1 -28 28 H 212 a 28 28 0 0 1 -28 -28 V 56 a 16 16 0 0 1 16 -16 Z" fill="#fbf8ff" stroke="#6a5ca8" stroke-width="20" stroke-linejoin="round"/>
<path d="M 664 40 V 188 a 28 28 0 0 0 28 28 H 840" fill="#ddd5f5" stroke="#6a5ca8" stroke-width="20" stroke-linejoin="round"/>
<g transform="translate(262 150) scale(0.488)">
$(emblem_svg)
</g>
<g fill="#8e82c4"><rect x="282" y="712" width="460" height="36" rx="18"/><rect x="282" y="786" width="460" height="36" rx="18"/><rect x="282" y="860" width="300" height="36" rx="18"/></g>
SVG
}

mkdir -p icons
emblem_svg | svg_document >icons/zenthari.svg
reading_svg | svg_document >icons/reading.svg

# The sizes of the desktop's icon theme; the small ones are sharpened a little after scaling.
icon_sizes=(16 22 24 32 48 64 128 256 512)
render_icons() {
    local name=$1 size
    "$RSVG" --width 1024 --height 1024 --format png --output "$tmp/$name.png" "icons/$name.svg"
    for size in "${icon_sizes[@]}"; do
        local sharpen=()
        [ "$size" -le 48 ] && sharpen=(-unsharp 0x0.5)
        im "$tmp/$name.png" -filter Lanczos -resize "${size}x${size}" "${sharpen[@]}" "${PNG[@]}" \
            "icons/$name-$size.png"
    done
}
render_icons zenthari
render_icons reading
emblem="$tmp/zenthari.png"

# ---------------------------------------------------------------------------------------------
# Shared by the wheels below.

glyphs=(♈ ♉ ♊ ♋ ♌ ♍ ♎ ♏ ♐ ♑ ♒ ♓)

# Prints a -draw string of N spokes around (CX,CY) from radius R1 to R2, the first at FIRST degrees.
spokes() {
    awk -v cx="$1" -v cy="$2" -v r1="$3" -v r2="$4" -v n="$5" -v first="$6" 'BEGIN {
        pi = atan2(0, -1)
        for (i = 0; i < n; i++) {
            a = (first + 360 * i / n) * pi / 180
            printf "line %.1f,%.1f %.1f,%.1f ", cx + r1 * cos(a), cy - r1 * sin(a), cx + r2 * cos(a), cy - r2 * sin(a)
        }
    }'
}

# Prints the arguments for -annotate that set the twelve sign glyphs around (CX,CY) at radius R,
# Aries in the sector just right of the top and the rest clockwise, in an image W x H drawn with
# -gravity center.
ring_of_glyphs() {
    local cx=$1 cy=$2 r=$3 w=$4 h=$5 i
    for i in "${!glyphs[@]}"; do
        awk -v cx="$cx" -v cy="$cy" -v r="$r" -v w="$w" -v h="$h" -v i="$i" 'BEGIN {
            pi = atan2(0, -1)
            a = (75 - 30 * i) * pi / 180
            printf "%+.0f%+.0f\n", cx + r * cos(a) - w / 2, cy - r * sin(a) - h / 2
        }' | { read -r offset; printf -- '-annotate\n%s\n%s\n' "$offset" "${glyphs[$i]}"; }
    done
}

# ---------------------------------------------------------------------------------------------
# The heading of the Vedic Ascendant screen: the title over a twelve-sector mandala, in saffron
# and maroon. Drawn at twice the size and scaled down; 360 x 200 at scale 1.

vedic_heading() {
    local s=$1 z
    z=$(zoom "$s")
    local vedic_glyphs petals="" i
    mapfile -t vedic_glyphs < <(ring_of_glyphs $((360 * s)) $((244 * s)) $((106 * s)) \
        $((720 * s)) $((400 * s)))
    for i in $(seq 0 11); do
        petals+="push graphic-context translate 360,244 rotate $((i * 30 + 15)) "
        petals+="ellipse 0,-48 14,35 0,360 pop graphic-context "
    done
    im -size $((720 * s))x$((400 * s)) gradient:"#7d1b22-#3f0910" \
        \( -size $((520 * s))x$((520 * s)) radial-gradient:"#f29d2b66-#f29d2b00" \) \
        -gravity center -geometry +0+$((44 * s)) -compose over -composite -gravity northwest \
        -fill "#f5b445" -stroke none -draw "${z}$(rays 360 244 124 141 24 7.5 352.5 5.5)" \
        -fill "#f6a623" -stroke "#ffd98a" -strokewidth 2 -draw "${z}circle 360,244 360,118" \
        -fill "#5a0e18" -stroke "#ffd98a" -strokewidth 2 -draw "${z}circle 360,244 360,156" \
        -fill none -stroke "#6a1019" -strokewidth 3 -draw "${z}$(spokes 360 244 88 126 12 90)" \
        -fill "#7a1721" -stroke "#f4b548" -strokewidth 2.5 -draw "${z}$petals" \
        -fill "#f6a623" -stroke "#ffd98a" -strokewidth 2 -draw "${z}circle 360,244 360,227" \
        -fill "#5a0e18" -stroke none -draw "${z}circle 360,244 360,237" \
        -gravity center -font "$SANS" -pointsize $((24 * s)) -fill "#5a0e18" -stroke "#5a0e18" \
        -strokewidth "$(times 0.8 "$s")" "${vedic_glyphs[@]}" \
        -gravity north -font "$SERIF_BOLD" -pointsize $((50 * s)) -stroke none \
        -fill "#2a0508" -annotate +$((2 * s))+$((16 * s)) "Vedic Ascendant" \
        -fill "#ffc95e" -annotate +0+$((13 * s)) "Vedic Ascendant" \
        -gravity northwest -stroke "#f5b445" -strokewidth 2 \
        -draw "${z}line 150,86 330,86 line 390,86 570,86" \
        -fill "#f5b445" -stroke none \
        -draw "${z}polygon 360,78 370,86 360,94 350,86 circle 340,86 343,86 circle 380,86 383,86" \
        -filter Lanczos -resize $((360 * s))x$((200 * s)) -alpha off "${PNG[@]}" \
        "$(at_scale "$s" vedic-heading.png)"
}
for s in "${scales[@]}"; do vedic_heading "$s"; done

# ---------------------------------------------------------------------------------------------
# The product picture of the About tab: the emblem with the program's name under it on a light
# card with rounded corners. Drawn at twice the size; 160 x 160 at scale 1.

product_picture() {
    local s=$1 z
    local size=$((320 * s))x$((320 * s))
    z=$(zoom "$s")
    im -size "$size" xc:none \
        \( -size "$size" gradient:"#f7f4ff-#dcd3f5" \
            \( -size "$size" xc:black -fill white -draw "${z}roundrectangle 2,2 317,317 36,36" \) \
            -alpha off -compose CopyOpacity -composite \) -compose over -composite \
        -fill none -stroke "#b8a9e6" -strokewidth 3 -draw "${z}roundrectangle 3,3 316,316 35,35" \
        \( "$emblem" -filter Lanczos -resize $((212 * s))x$((212 * s)) \) \
        -gravity north -geometry +0+$((18 * s)) -composite \
        -font "$SERIF_BOLD" -pointsize $((46 * s)) -stroke none -fill "#2b1f6e" \
        -annotate +0+$((236 * s)) "Zenthari" \
        -filter Lanczos -resize $((160 * s))x$((160 * s)) "${PNG[@]}" \
        "$(with_alpha "$s" product.png)"
}
for s in "${scales[@]}"; do product_picture "$s"; done

# ---------------------------------------------------------------------------------------------
# Deterministic scattering: prints N lines "x y size alpha" for points in the box X0..X1 x Y0..Y1,
# from a fixed seed, so the stars are the same on every run and every machine.
scatter() {
    awk -v n="$1" -v x0="$2" -v x1="$3" -v y0="$4" -v y1="$5" -v seed="$6" 'BEGIN {
        s = seed
        for (i = 0; i < n; i++) {
            s = (s * 1103515245 + 12345) % 2147483648; x = x0 + (x1 - x0) * s / 2147483648
            s = (s * 1103515245 + 12345) % 2147483648; y = y0 + (y1 - y0) * s / 2147483648
            s = (s * 1103515245 + 12345) % 2147483648; z = s / 2147483648
            s = (s * 1103515245 + 12345) % 2147483648; a = s / 2147483648
            printf "%.1f %.1f %.3f %.3f\n", x, y, z, a
        }
    }'
}

# Prints a -draw string of round stars, one per scattered point, radius RMIN..RMAX and opacity
# AMIN..AMAX, in white.
star_dots() {
    local rmin=$1 rmax=$2 amin=$3 amax=$4
    awk -v rmin="$rmin" -v rmax="$rmax" -v amin="$amin" -v amax="$amax" '{
        r = rmin + (rmax - rmin) * $3
        printf "fill rgba(255,255,255,%.2f) circle %s,%s %.1f,%s ", amin + (amax - amin) * $4, $1, $2, $1 + r, $2
    }'
}

# ---------------------------------------------------------------------------------------------
# The lagna picture before the sign is known: a starry night-sky disc with a faint zodiac wheel,
# no sign singled out, and a question mark at its heart. Drawn at twice the size; 200 x 200 at
# scale 1.

lagna_initial() {
    local s=$1 z
    local size=$((400 * s))x$((400 * s))
    z=$(zoom "$s")
    local lagna_glyphs
    mapfile -t lagna_glyphs < <(ring_of_glyphs $((200 * s)) $((200 * s)) $((134 * s)) \
        $((400 * s)) $((400 * s)))
    im -size "$size" radial-gradient:"#27306a-#060917" \
        -stroke none -draw "${z}$(scatter 150 10 390 10 390 7 | star_dots 0.8 2.4 0.25 0.9)" \
        -fill "#ffffff" -draw "${z}$(sparkles 84,112,9 318,96,7 300,318,8 96,300,6)" \
        -fill "#0b0f2ba0" -draw "${z}circle 200,200 200,92" \
        \( -size $((220 * s))x$((220 * s)) radial-gradient:"#8d9cff38-#8d9cff00" \) \
        -gravity center -compose over -composite -gravity northwest \
        -fill none -stroke "#c9d2ff40" -strokewidth 2 \
        -draw "${z}circle 200,200 200,50 circle 200,200 200,82" \
        -draw "${z}$(spokes 200 200 118 150 12 90)" \
        -stroke "#c9d2ff26" -strokewidth 1.5 -draw "${z}circle 200,200 200,110" \
        -gravity center -font "$SANS" -pointsize $((24 * s)) -fill "#d5dcff70" -stroke none \
        "${lagna_glyphs[@]}" \
        -font "$SERIF_BOLD" -pointsize $((120 * s)) \
        -fill "#0009" -annotate +$((3 * s))+$((5 * s)) "?" \
        -fill "#e6eaffb0" -annotate +0+0 "?" \
        \( -size "$size" xc:black -fill white -draw "${z}circle 200,200 200,6" \) \
        -alpha off -compose CopyOpacity -composite \
        -compose over -fill none -stroke "#8d98d8" -strokewidth 3 -draw "${z}circle 200,200 200,7" \
        -filter Lanczos -resize $((200 * s))x$((200 * s)) "${PNG[@]}" \
        "$(with_alpha "$s" lagna-initial.png)"
}
for s in "${scales[@]}"; do lagna_initial "$s"; done

# ---------------------------------------------------------------------------------------------
# The two icons of the choice band, drawn at eight times the size; 48 x 48 at scale 1.

# Western rising sign: the sun rising over the horizon, with its reflection below. The horizon is
# copper, which stands out on the pale paper of the light screens as well as on the night bands
# and the dark screens (at least 3.5:1 on each).
choice_rising() {
    local s=$1 z
    local size=$((384 * s))x$((384 * s))
    z=$(zoom "$s")
    im -size "$size" xc:none \
        -fill "#f39a1e" -stroke none -draw "${z}$(rays 192 250 148 196 7 18 162 7)" \
        \( -size "$size" radial-gradient:"#ffe07a-#f0891a" -roll +0+$((58 * s)) \
            \( -size "$size" xc:black -fill white -draw "${z}circle 192,250 192,118" \
                -fill black -draw "${z}rectangle 0,250 384,384" \) \
            -alpha off -compose CopyOpacity -composite \) \
        -compose over -composite \
        -fill "#cf5f1d" -draw "${z}roundrectangle 16,244 368,272 14,14" \
        -draw "${z}roundrectangle 96,300 288,322 11,11 roundrectangle 144,348 240,368 10,10" \
        -filter Lanczos -resize $((48 * s))x$((48 * s)) "${PNG[@]}" \
        "$(with_alpha "$s" choice-rising.png)"
}

# Vedic chart: the North Indian square of twelve houses, the first house (top diamond) shaded.
choice_vedic() {
    local s=$1 z
    z=$(zoom "$s")
    im -size $((384 * s))x$((384 * s)) xc:none \
        -fill "#fde8bd" -stroke none -draw "${z}rectangle 24,24 360,360" \
        -fill "#f6a623" -draw "${z}polygon 192,24 276,108 192,192 108,108" \
        -fill none -stroke "#7a1721" -strokewidth 18 -draw "${z}rectangle 24,24 360,360" \
        -strokewidth 14 -draw "${z}line 24,24 360,360 line 360,24 24,360" \
        -draw "${z}polygon 192,24 360,192 192,360 24,192" \
        -filter Lanczos -resize $((48 * s))x$((48 * s)) "${PNG[@]}" \
        "$(with_alpha "$s" choice-vedic.png)"
}
for s in "${scales[@]}"; do
    choice_rising "$s"
    choice_vedic "$s"
done

# ---------------------------------------------------------------------------------------------
# The pointing hand for clickable labels: a white hand with a black outline, index finger up and
# to the left. The hand is drawn in cursor pixels with its fingertip at 0,0, turned and moved so
# that the fingertip lands on the hot spot, and everything is drawn eight times larger. 32 x 32 at
# scale 1; at scale S the hot spot, in the larger picture's pixels, is S times farther from the
# corner too, and is written beside it (pointer-hotspot@2x.txt).

hot_x=4
hot_y=2
tilt=-28
hand="
    roundrectangle -2.3,0 2.3,14 2.3,2.3
    roundrectangle 1.6,8 5.8,14.5 2,2
    roundrectangle 5.2,9 9.2,15.5 2,2
    roundrectangle 8.6,10.5 12.2,16.5 1.8,1.8
    roundrectangle -2.3,11 12.2,22 3.5,3.5
    push graphic-context translate -3.6,14.8 rotate -42 ellipse 0,0 2.1,4.4 0,360 pop graphic-context
    rectangle -0.8,20 10.6,25
"
pointer() {
    local s=$1
    local place="scale $((8 * s)),$((8 * s)) translate $hot_x,$hot_y rotate $tilt"
    im -size $((256 * s))x$((256 * s)) xc:none \
        -fill black -stroke black -strokewidth 2 -draw "$place $hand" \
        -fill white -stroke none -draw "$place $hand" \
        -fill none -stroke black -strokewidth 0.9 \
        -draw "$place line 2.3,8.6 2.3,12 line 5.5,9.8 5.5,12.4 line 8.9,11.2 8.9,13.6 line -0.8,20 10.6,20" \
        -filter Lanczos -resize $((32 * s))x$((32 * s)) "${PNG[@]}" "$(with_alpha "$s" pointer.png)"
    echo "$((hot_x * s)) $((hot_y * s))" >"$(at_scale "$s" pointer-hotspot.txt)"
}
for s in "${scales[@]}"; do pointer "$s"; done
