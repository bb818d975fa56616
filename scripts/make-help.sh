#!/usr/bin/env bash
# Writes the help page the filer opens (help\index.html beside the
# programs) from the list of commands and the README's table of suggested
# keys. Usage: scripts/make-help.sh OUT.html
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out=$1
mkdir -p "$(dirname "$out")"

esc() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

{
  cat <<'HEAD'
<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>Qd ヘルプ</title>
<style>
body { font-family: "Meiryo UI", "MS UI Gothic", sans-serif; margin: 1.5em; max-width: 56em; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #999; padding: 0.2em 0.6em; text-align: left; }
th { background: #eee; }
</style>
</head>
<body>
<h1>Qd ヘルプ</h1>
<p>Qd はキーボードで操作するタブ式のファイラです。一覧に文字を打つとファイル名をインクリメンタルサーチし、
Enter で開き、Esc で一覧やジャンプから戻ります。すべてのコマンドはメニューバーにあり、
どのキーにも割り当てられます（QdKey.exe）。設定は QdConf.exe で変更します。
設定はすべてプログラムと同じフォルダの Qd.ini に保存されます。</p>
<h2>推奨キー設定</h2>
<p>配布物の Qd.ini.sample を Qd.ini という名前でプログラムと同じフォルダに置くと、次のキーが使えます。</p>
HEAD
  # The README's table of suggested keys, as it stands.
  awk '
    /^### Key bindings: QdKey and the suggested set/ { inside = 1; next }
    inside && /^\|/ { print; seen = 1; next }
    inside && seen && !/^\|/ { exit }
  ' "$root/README.md" | esc | awk -F'|' '
    NR == 1 { print "<table><tr><th>キー</th><th>機能</th><th>キー</th><th>機能</th></tr>"; next }
    NR == 2 { next }
    { print "<tr><td>" $2 "</td><td>" $3 "</td><td>" $4 "</td><td>" $5 "</td></tr>" }
    END { print "</table>" }
  '
  echo "<h2>コマンド一覧</h2>"
  echo "<p>QdKey の「機能」に並ぶ順です。番号は Qd.ini の [Key] に書かれる値です。</p>"
  # The command list: GROUP("...") starts a table, COMMAND(Id, value, "name", kind) is a row.
  sed -n -e 's/^ *GROUP("\(.*\)").*/G\t\1/p' \
         -e 's/^ *COMMAND(\([A-Za-z]*\), *\([0-9]*\), *"\(.*\)", *\([0-9]\)).*/C\t\1\t\2\t\3\t\4/p' \
         "$root/settings/command_list.h" | esc | awk -F'\t' '
    BEGIN { kinds[0] = ""; kinds[1] = "オプション"; kinds[2] = "オプションとオプション２" }
    $1 == "G" { if (open) print "</table>"; print "<h3>" $2 "</h3><table><tr><th>機能</th><th>番号</th><th>キーの設定</th></tr>"; open = 1; next }
    $1 == "C" { print "<tr><td>" $4 "</td><td>" $3 "</td><td>" kinds[$5] "</td></tr>" }
    END { if (open) print "</table>" }
  '
  cat <<'TAIL'
<h2>ビューア</h2>
<p>ビューア（F3 など）はカーソルのファイルをテキストで表示します。ビューア用のキーは QdKey.exe を
引数 V で起動して設定します（次のファイル、前のファイル、検索、縦書き切り替えなど）。
ビューアに割り当てのないキーでファイラに割り当てのあるものは、ビューアを閉じてファイラで実行されます。</p>
<h2>ジャンプフォルダとコマンドフォルダ</h2>
<p>よく行くフォルダへのショートカットをジャンプフォルダに、よく使うプログラムをコマンドフォルダに置くと、
「ジャンプ」「コマンド（送る）」「コマンド（起動）」で一覧から選んで使えます。フォルダは QdConf.exe の「フォルダ」で指定します。</p>
</body>
</html>
TAIL
} >"$out"
