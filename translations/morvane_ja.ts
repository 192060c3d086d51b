<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Morvaneは1日に1回程度、新しいバージョンがあるかアップデートサーバに確認します。</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>アップデートを自動的にダウンロードしてインストール</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>新しいバージョンはバックグラウンドでダウンロードされて検証され、その後Morvaneがインストールするかどうかを確認します。</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>最終確認</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Morvaneが最後に新しいバージョンを確認した日時です。</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>今すぐアップデートを確認…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>すぐにアップデートサーバに新しいバージョンを問い合わせ、変更点を表示します。</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>新しい言語はMorvaneの再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Morvaneを終了し、選択した言語ですぐに再度開きます。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>ご質問や問題があればメールでお知らせください。</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Morvaneの言語（コンピュータの言語とは別に設定できます）。</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>最前面</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>これらのAppのいずれかが開いている間だけ動かします。</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>これらのAppのいずれかが最前面にあるときだけ動かします。</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>これらのAppのいずれかが起動中で、最前面にないときだけ動かします。</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>ささやかな動きでコンピュータをスリープさせずに保ちます。</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>時刻指定</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>時間経過後</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>各セッションは遅くとも選択した時刻に終了します。</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>各セッションはオンにしてから選択した時間が経つと終了します。</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>URLをクリップボードにコピー</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>URLコマンド</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>コマンドをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>コマンドと自動化</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>D-Busインターフェイス</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>セッションバス経由でオン・オフ・切り替え・状態確認ができます。例えば30分間オンにするには:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>デスクトップアクション</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>「開始」「オフ」「切り替え」は、アプリケーションメニューやドックにあるMorvaneのコンテキストメニューにあります。</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>作業フェーズ用フィルター</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>作業フェーズの開始時に true、終了時に false で SetFocusFilter を呼び出すと、その間 Morvane が動作します（すでに動作中の場合を除く）。</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>スクリプト、ランチャー、端末（xdg-open &quot;…&quot;）で使えます。</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>ファイル %1 を削除できません。</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>フォルダ %1 を作成できません。</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">オン</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="vanished">オフ</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>起動時にすぐオンにする</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>クリックを待たずに、起動直後からMorvaneが動作します。</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>終業まで</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>ポップオーバーと右クリックメニューのクイックスタート「終業まで」の時刻です。</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>どのAppが最前面にあっても、キーの組み合わせでMorvaneのオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>履歴、言語、「ログイン時に起動」はそのまま保持されます。</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>設定をリセット…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>動き、スケジュール、ルール、パネル、ショートカットをデフォルトに戻します。</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>すべての設定をリセットしますか？</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>動き、スケジュール、ルール、パネル、ショートカットがデフォルトに戻ります。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>コンピュータにログインすると、Morvaneが自動的に起動します。</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>どのアプリからでもMorvaneのオン/オフを切り替えます。Ctrl、Super、Altのいずれかを含めてください。</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>MorvaneはXサーバーのXTest拡張機能でポインタを動かします。Waylandでは、X11セッションでのみ利用できます。</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>XTestによる入力</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>利用可能 – 準備完了です。</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>利用不可 – 動きはブロックされています。</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>XサーバーがXTest拡張機能を提供しているか再確認します。</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>オン/オフを切り替えるグローバルショートカット</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Morvaneを終了</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>クイックスタート：Morvaneを一定時間オンにする</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>スペース</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>このまま起動</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Morvaneはインストール先のフォルダから実行されていません</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>Morvaneは現在 %1 から実行されています。%2 にインストールして（例:「make install」）、そこから起動してください。そうしないと、ここから消えたときにログイン時の起動で見つからなくなります。</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>フォルダ %1 を開いて終了</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>Morvaneはオフです。</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>Morvaneがコンピュータをスリープさせずに保ちます。</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvaneが%n分間コンピュータをスリープさせずに保ちます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>自動起動を利用できません。</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>パネルでこのアイコンを使います。動作中は塗りつぶしのアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>アイコンを右クリックするとクイックスタートが開きます。</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>アイコンの横に残り時間を表示</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>タイマーまたは自動停止が動作中は、残り時間がパネルに表示されます。</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Morvaneの動作中はアイコンを動かす</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>Morvaneがコンピュータを起こし続けている間、パネルのアイコンがゆっくり揺れます。</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>開始までの時間</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>操作がないままこの時間が経つとMorvaneが動作を開始します。</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>動きの間隔</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>操作がない間、動きと動きの間隔です。</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>「ナチュラル」モードでポインタが動く距離です。</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>動きを画面の一部に限定します。クリックも何も起こらない場所にだけ行われます。</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>画面を暗くして、許可する範囲をマウスでドラッグします。Escでキャンセルします。</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>このゾーンのディスプレイが接続されていません。接続されるまでゾーンなしで動かします。</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>ゾーンを画面に一瞬表示します。</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>人間らしく変化させる</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>不規則なリズム、変化する速さ、わずかな揺れ、ときどき行き過ぎる動きで、機械的に見えません。</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>追加アクション</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>各動きの後に任意で実行します。クリック、スクロール、キー入力だけをアクティビティとみなすAppもあります。</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>動くたびにポインタの位置でクリックします。</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>クリックに使うマウスボタンです。</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>動くたびに少しスクロールします。</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>キーを押す</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>動くたびに無害なキーを押します。</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>キー</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>クリックはポインタのある位置で行われます。</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>押すキーです。Shift、Ctrl、Altは単独では何も起こしません。F16、F18、F19はほとんどのコンピュータで割り当てられていません。</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>左</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>右</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>中央</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>ナチュラル</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>サイレント</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>見える軌跡</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>ポインタは静止</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>ポインタが手で動かしたように滑らかな軌跡で画面上を移動します。</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>ポインタはほとんど動きません。Morvaneはシステムにアクティビティを通知するだけです。読書やプレゼンに最適です。</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>小</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>中</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>全体</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>小さな動き（最大約40ポイント）。</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>中程度の動き（最大約180ポイント）。</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>ポインタは画面全体を移動できます。</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>合成マウス・キーボード入力は、XサーバーのXTest拡張機能を通じて行われます。</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>XTest拡張機能がありません</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>XTestがないと、Morvaneはポインタを動かせません。</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>Waylandの場合: X11セッションでログインしてから再確認してください。</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>再確認</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>動き</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>動き：スタイル、テンポ、範囲、追加アクション</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>スケジュール：自動でオン/オフ、自動停止</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>ルール：特定のAppのみ、電源、画面ロック</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>履歴：起動時間、動き、連続日数</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>Appの条件</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>リスト内のいずれかのAppが選択した条件を満たすときだけ動かします。たとえばTeamsの起動中だけ、などです。</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>まだAppがありません。Teams、Slack、Zoomなどを追加してください。</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>Appを追加</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>起動中のApp</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>ほかのAppを選択…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>電源とロック</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>スリープ、画面ロック、バッテリーのときのMorvaneの動作です。</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>ディスプレイをスリープさせない</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Morvaneの動作中はディスプレイのスリープを防ぎます。</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>画面ロック中は一時停止</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>バッテリー保護</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>バッテリー駆動中にしきい値を下回るとMorvaneをオフにします。</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>バッテリー駆動中に残量がこの値まで下がると、Morvaneはオフになります。</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>今開いているアプリを選ぶか、インストール済みの任意のアプリを追加します。</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>画面がロックされている間は動かしません。</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>指定した時間に自動でオン/オフします。</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>時間帯の開始時にMorvaneがオンになり、終了時にオフになります。その間もいつでも手動で切り替えられます。</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>時間帯の開始です。矢印で時と分を変更できます。</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>時間帯の終了です。開始より前の場合、時間帯は午前0時をまたぎます。</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>色付きの部分が24時間のうちの時間帯を、点が現在時刻を示します。</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>スケジュールを適用する曜日です。曜日をクリックしてオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>平日</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>月曜日から金曜日を選択</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>7日間すべてを選択</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>自動停止</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>実行中のセッションを自動的に終了します。</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>開始方法にかかわらず各セッションを制限し、コンピュータがうっかり一晩中起きたままにならないようにします。</translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>上</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>下</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>交互</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>スクロールしません。</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>動くたびに少し上にスクロールします。</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>動くたびに少し下にスクロールします。</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>上下に交互にスクロールします。表示位置は平均して変わりません。</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>一般</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>自動化</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>起動、終業時刻、ショートカット、アクセス権</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>パネルのアイコン、残り時間、アニメーション</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>言語、アップデート、バージョン、Webサイト</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus、デスクトップアクション、URLコマンド</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>未確認</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – 設定</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>クリックして新しいキーの組み合わせを押してください。Escでキャンセルします。</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>Morvaneがコンピュータをスリープさせずに保っています</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>今日を含む過去7日間の起動時間です。</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>連続日数</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>起動時間が1分以上あった連続日数です。今日がまだ0の場合は昨日までを数えます。</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>過去7日間の起動時間</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>バーにポインタを重ねると、その日の正確な起動時間が表示されます。</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>今日の動き</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>今日のセッション</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>履歴をリセット…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>保存されている起動時間、動き、連続日数をすべて削除します。</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>すべての履歴を削除しますか？</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>起動時間、動き、連続日数が0に戻ります。</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>今日Morvaneがコンピュータを起こしていた時間です（一時停止を除く）。</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>時間制限なしでオン</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>30分間オン（1～1440）</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>指定時刻までオン</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>オン/オフを切り替え</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>アップデートアドレス「%1」は使用されません。アップデートはhttps経由でのみダウンロードされます。</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>アップデートの確認に失敗しました：%1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>アップデート情報が無効です。</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>アップデートを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>アップデートをダウンロードできませんでした：%1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>ダウンロードしたファイルが公開されているチェックサムと一致しないため、破棄しました。</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>Morvaneは最新です。</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>バージョン%1が入手可能な最新バージョンです。</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>アップデート中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>Morvane %1はダウンロード済みで、インストールの準備ができています。</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>Morvane %1が利用可能です。</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>検証済みのファイルはシステムのパッケージマネージャに渡され、インストール前に確認が求められます。</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>後で</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>アップデートをダウンロード中…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>アップデートの準備ができました。</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>%1をシステムのパッケージマネージャで開いてください。</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>アップデートを検証するための鍵が設定されていません。Webサイトからアップデートをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>ダウンロードしたファイルの署名が無効です。ファイルは破棄され、開かれませんでした。</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>アップデートを検証するための鍵が設定されていないため、Morvaneはこのアップデートを自動でダウンロードしません。Webサイトから入手できます。</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>Webサイトを開く</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>まだデータがありません。Morvaneが動作すると履歴が記録されます。</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>ポインタが動ける範囲をドラッグしてください · Escでキャンセル</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Morvaneをオンにする</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Morvaneをオフにする</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>オフにする</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>稼働中</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>操作がなければ%1後に動作を開始します。</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>次の動きまで%1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>移動中…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>%1から</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>この時刻からMorvaneがオンになっています。</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>%1まで</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>この時刻にMorvaneは自動的にオフになります（タイマーまたは自動停止）。</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>スケジュール：この時間帯はMorvaneが自動でオンになります。</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>今日 %1</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>今日Morvaneが行った動きの回数です。</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Morvaneを%1オンにします。セッション中の場合は終了時刻だけを設定し直します。</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>終業まで</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>終業時刻の%1までMorvaneをオンにします。時刻は設定で指定できます。</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>コンピュータはスリープできます。</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>スケジュールが終了しました。また次回。</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>自動停止しました。</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>タイマーが終了しました。</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>停止：バッテリー残量 %1。</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>App待ち</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>画面がロックされています。</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>現在Appの条件を満たしていません。</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>作業フェーズが終了しました。</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>XTestがありません</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>XサーバーがXTest拡張機能を提供していません。</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>コンピュータはスリープ中です。</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>設定…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>バッテリーが検出されません。このルールはノートパソコンでのみ有効です。</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>現在のバッテリー：%1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>%1未満</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>電源アダプタ</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>アプリケーション (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>終日</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>午前0時をまたぐ</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>%1に停止</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>時間を選択</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>停止まで
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane 動作中</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane オフ</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>Morvaneは動作中です</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>Morvaneはオフです</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>%1まで動作</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>終業まで（%1）</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>時間制限なし</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>アップデート %1 をインストール…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>%1に新しいバージョンがあるか確認し、必要に応じてインストールします。</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Morvaneを終了</translation>
    </message>
</context>
</TS>
