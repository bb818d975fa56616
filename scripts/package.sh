#!/usr/bin/env bash
# Makes the release a Windows user downloads: a zip with the three programs
# (32-bit at the top, 64-bit in x64\), the help pages and the suggested key
# settings. Prints the zip's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
need=()
for p in g++-mingw-w64-x86-64-posix zip; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

for preset in win32 win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target qd_programs
done

version=$(git describe --tags --always --dirty 2>/dev/null || date +%Y%m%d)
out="$PWD/build/package"
stage="$out/Qd"
rm -rf "$out"
mkdir -p "$stage/x64"
cp dist/Qd.exe dist/QdKey.exe dist/QdConf.exe "$stage/"
cp -r dist/help "$stage/"
cp build/win64/dist/Qd.exe build/win64/dist/QdKey.exe build/win64/dist/QdConf.exe "$stage/x64/"
cp -r build/win64/dist/help "$stage/x64/"
cp samples/Qd.ini "$stage/Qd.ini.sample"
# Windows' Notepad reads UTF-8 with its mark.
{
  printf '\xEF\xBB\xBF'
  sed 's/$/\r/' <<'TEXT'
Qd（ファイラ）、QdKey（キー設定）、QdConf（設定）

このフォルダを好きな場所（例：C:\Tools\Qd）に置き、Qd.exe を起動します。
インストールは不要で、レジストリも使いません。設定はすべて同じフォルダの
Qd.ini に保存されます（書き込めるフォルダに置いてください）。

・すぐに使えるキー設定：Qd.ini.sample を Qd.ini という名前に変えます。
・キー設定は QdKey.exe（ビューアのキーは QdKey.exe V）、
  そのほかの設定は QdConf.exe で変更します。
・ヘルプ：help\index.html
・x64 フォルダの中は 64 ビット版です。使う方の Qd.exe と同じフォルダに
  Qd.ini を置きます。
TEXT
} >"$stage/README.txt"
zip_path="$out/Qd-$version.zip"
(cd "$out" && zip -qr "$zip_path" Qd)
echo "release: ${zip_path#"$PWD/"}"
