<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Morvane이 하루에 한 번 정도 업데이트 서버에 새 버전이 있는지 확인합니다.</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>업데이트 자동 다운로드 및 설치</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>새 버전은 백그라운드에서 다운로드되고 검증되며, 그다음 Morvane이 설치할지 묻습니다.</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Morvane이 마지막으로 새 버전을 확인한 시각입니다.</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>지금 업데이트 확인…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>업데이트 서버에 바로 새 버전을 확인하고 변경 사항을 보여줍니다.</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>새 언어는 Morvane을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>지금 다시 시작</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Morvane을 종료하고 선택한 언어로 바로 다시 엽니다.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>질문이나 문제가 있으면 이메일을 보내주세요.</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Morvane의 언어 – 컴퓨터의 언어와 별개입니다.</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>전면</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>백그라운드</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>이 앱 중 하나가 열려 있는 동안에만 움직입니다.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>이 앱 중 하나가 전면에 있을 때만 움직입니다.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>이 앱 중 하나가 실행 중이지만 전면에 없을 때만 움직입니다.</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>살짝 움직여 컴퓨터를 깨어 있게 합니다.</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>지정 시각</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>지정 시간 후</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>모든 세션은 늦어도 선택한 시각에 끝납니다.</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>모든 세션은 켠 시점부터 선택한 시간이 지나면 끝납니다.</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>URL을 클립보드에 복사</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>URL 명령</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>명령을 클립보드에 복사</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>명령 및 자동화</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>D-Bus 인터페이스</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>세션 버스로 켜기, 끄기, 전환, 상태 확인을 할 수 있습니다. 예를 들어 30분 동안 켜려면:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>데스크톱 동작</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>&apos;시작&apos;, &apos;끄기&apos;, &apos;전환&apos;은 애플리케이션 메뉴나 독에 있는 Morvane의 컨텍스트 메뉴에 있습니다.</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>작업 단계 필터</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>작업 단계가 시작될 때 true로, 끝날 때 false로 SetFocusFilter를 호출하세요. 이미 실행 중이 아니었다면 그동안 Morvane이 실행됩니다.</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>스크립트, 런처 또는 터미널(xdg-open &quot;…&quot;)에서 사용합니다.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>%1 파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">켬</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="vanished">끔</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>시작 시 바로 켜기</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>클릭을 기다리지 않고 시작하자마자 Morvane이 작동합니다.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>퇴근까지</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>팝오버와 오른쪽 클릭 메뉴의 ‘퇴근까지’ 빠른 시작 시각입니다.</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>전역 단축키</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>어떤 앱이 전면에 있든 키 조합으로 Morvane을 켜고 끕니다.</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>기록, 언어, ‘로그인 시 시작’은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>설정 재설정…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>움직임, 일정, 규칙, 패널, 단축키를 기본값으로 되돌립니다.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>모든 설정을 재설정하겠습니까?</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>움직임, 일정, 규칙, 패널, 단축키가 기본값으로 돌아갑니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>컴퓨터에 로그인하면 Morvane이 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>어떤 앱에서든 Morvane을 켜고 끕니다. Ctrl, Super 또는 Alt 중 하나 이상을 사용하세요.</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>Morvane은 X 서버의 XTest 확장으로 포인터를 움직입니다. Wayland에서는 X11 세션에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>XTest를 통한 입력</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>사용 가능 – 모두 준비되었습니다.</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>사용 불가 – 움직임이 차단되었습니다.</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>X 서버가 XTest 확장을 제공하는지 다시 확인합니다.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>켜고 끄는 전역 단축키</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Morvane 종료</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>빠른 시작: 정해진 시간 동안 Morvane 켜기</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>스페이스</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>그래도 여기서 실행</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Morvane이 설치 폴더에서 실행되고 있지 않습니다</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>Morvane이 지금 %1에서 실행 중입니다. %2에 설치한 후(예: &apos;make install&apos;) 그곳에서 실행하세요. 그렇지 않으면 여기서 사라졌을 때 로그인 시 실행에서 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>%1 폴더 열고 종료</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>Morvane이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>Morvane이 컴퓨터를 깨어 있게 합니다.</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvane이 %n분 동안 컴퓨터를 깨어 있게 합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>시스템 언어</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>자동 시작을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>패널에 이 아이콘을 사용합니다. 작동 중에는 채워진 아이콘이 표시됩니다.</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>아이콘을 오른쪽 클릭하면 빠른 시작이 열립니다.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>아이콘 옆에 남은 시간 표시</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>타이머나 자동 정지가 진행 중이면 남은 시간이 패널에 바로 표시됩니다.</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Morvane이 작동하는 동안 아이콘 움직이기</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>Morvane이 컴퓨터를 깨어 있게 하는 동안 패널 아이콘이 부드럽게 흔들립니다.</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>시작 대기</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>입력이 없는 상태로 이 시간이 지나면 Morvane이 작동합니다.</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>움직임 간격</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>입력이 없는 동안 두 움직임 사이의 간격입니다.</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>범위</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>‘자연스럽게’ 모드에서 포인터가 움직이는 거리입니다.</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>영역</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>움직임을 화면의 한 영역으로 제한합니다. 클릭도 아무것도 실행되지 않는 곳에서만 이루어집니다.</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>화면을 어둡게 하고 허용할 영역을 마우스로 드래그합니다. Esc를 누르면 취소됩니다.</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>이 영역의 디스플레이가 연결되어 있지 않습니다. 연결될 때까지 Morvane은 영역 없이 움직입니다.</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>보기</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>화면에 영역을 잠깐 표시합니다.</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>사람처럼 변화 주기</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>불규칙한 리듬, 달라지는 속도, 약간의 떨림과 가끔 지나치는 움직임으로 기계처럼 보이지 않습니다.</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>추가 동작</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>움직일 때마다 선택적으로 실행합니다. 일부 앱은 클릭, 스크롤 또는 키 입력만 활동으로 인식합니다.</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>움직일 때마다 포인터 위치에서 클릭합니다.</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>클릭할 마우스 버튼입니다.</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>스크롤</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>움직일 때마다 조금 스크롤합니다.</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>키 누르기</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>움직일 때마다 무해한 키를 누릅니다.</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>키</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>클릭은 포인터가 있는 바로 그 위치에서 이루어집니다.</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>누를 키입니다. Shift, Ctrl, Alt는 단독으로는 아무 동작도 하지 않으며, F16, F18, F19는 대부분의 컴퓨터에서 할당되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>가운데</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>자연스럽게</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>조용히</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>보이는 궤적</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>포인터 고정</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>포인터가 손으로 움직이듯 부드러운 궤적을 그리며 화면 위를 눈에 보이게 이동합니다.</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>포인터는 거의 움직이지 않습니다. Morvane은 시스템에 활동만 알립니다. 읽기나 발표에 적합합니다.</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>작게</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>중간</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>전체</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>작은 움직임, 최대 약 40포인트.</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>중간 움직임, 최대 약 180포인트.</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>포인터가 화면 전체를 이동할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>합성 마우스 및 키보드 입력은 X 서버의 XTest 확장을 통해 이루어집니다.</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>XTest 확장 없음</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>XTest가 없으면 Morvane이 포인터를 움직일 수 없습니다.</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>Wayland에서는 X11 세션으로 로그인한 후 다시 확인하세요.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>다시 확인</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>움직임</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>일정</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>기록</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>움직임: 스타일, 속도, 범위 및 추가 동작</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>일정: 자동으로 켜고 끄기, 자동 정지</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>규칙: 특정 앱에서만, 전원 및 화면 잠금</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>기록: 깨어 있는 시간, 움직임 및 연속 기록</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>앱 조건</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>목록의 앱 중 하나가 선택한 조건을 충족할 때만 움직입니다. 예를 들어 Teams가 실행 중일 때만 움직일 수 있습니다.</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>아직 앱이 없습니다. Teams, Slack, Zoom 등을 추가하세요.</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>실행 중인 앱</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>다른 앱 선택…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>전원 및 잠금</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>잠자기, 화면 잠금, 배터리 상황에서 Morvane이 동작하는 방식입니다.</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>디스플레이 켜 두기</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Morvane이 작동하는 동안 디스플레이가 잠자기에 들어가지 않게 합니다.</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>화면 잠금 시 일시 정지</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>배터리 보호</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>배터리 사용 중 기준치 아래로 떨어지면 Morvane을 끕니다.</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>배터리 사용 중 잔량이 이 값까지 떨어지면 Morvane이 꺼집니다.</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>지금 열려 있는 앱을 선택하거나 설치된 앱을 추가하세요.</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>화면이 잠겨 있는 동안에는 움직이지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>지정한 시간에 스스로 켜지고 꺼집니다.</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>시간대가 시작되면 Morvane이 켜지고 끝나면 꺼집니다. 그 사이에도 언제든지 직접 전환할 수 있습니다.</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>시간대의 시작입니다. 화살표로 시와 분을 변경합니다.</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>시간대의 끝입니다. 시작보다 이르면 자정을 넘어 이어집니다.</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>색칠된 부분은 24시간 중 시간대를, 점은 현재 시각을 나타냅니다.</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>일정이 적용되는 요일입니다. 요일을 클릭하여 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>평일</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>월요일부터 금요일까지 선택</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>매일</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>7일 모두 선택</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>자동 정지</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>진행 중인 세션을 자동으로 끝냅니다.</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>어떻게 시작했든 모든 세션을 제한하여 컴퓨터가 실수로 밤새 깨어 있지 않게 합니다.</translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>끔</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>위로</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>번갈아</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>스크롤하지 않습니다.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>움직일 때마다 조금 위로 스크롤합니다.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>움직일 때마다 조금 아래로 스크롤합니다.</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>위아래로 번갈아 스크롤하므로 화면은 평균적으로 제자리에 있습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>일반</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>패널</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>시작, 퇴근 시각, 단축키 및 권한</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>패널의 아이콘, 남은 시간 및 애니메이션</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>언어, 업데이트, 버전 및 웹사이트</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus, 데스크톱 동작 및 URL 명령</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – 설정</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>키를 누르세요…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>클릭한 다음 새 키 조합을 누르세요. Esc를 누르면 취소됩니다.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>Morvane이 컴퓨터를 깨어 있게 하고 있습니다</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>오늘을 포함한 최근 7일간 깨어 있던 시간입니다.</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>연속 기록</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>깨어 있던 시간이 1분 이상인 연속 일수입니다. 오늘 기록이 없으면 어제까지 셉니다.</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>최근 7일간 깨어 있던 시간</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>막대에 마우스를 올리면 그날의 정확한 시간을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>오늘 움직임</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>오늘 세션</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>기록 재설정…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>저장된 모든 깨어 있던 시간, 움직임 및 연속 기록을 삭제합니다.</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>전체 기록을 삭제하겠습니까?</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>깨어 있던 시간, 움직임 및 연속 기록이 0으로 초기화됩니다.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">취소</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>오늘 Morvane이 컴퓨터를 깨어 있게 한 시간입니다(일시 정지 제외).</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>시간 제한 없이 켜기</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>30분 동안 켜기(1–1440)</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>지정 시각까지 켜기</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>켜기 또는 끄기</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>업데이트 주소 ‘%1’은(는) 사용되지 않습니다. 업데이트는 https로만 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>업데이트 확인에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>업데이트 정보가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>업데이트를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>업데이트를 다운로드할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>다운로드한 파일이 게시된 체크섬과 일치하지 않아 삭제했습니다.</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>Morvane이 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>버전 %1이(가) 사용 가능한 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>업데이트 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>Morvane %1이(가) 다운로드되어 설치할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>Morvane %1을(를) 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>검증된 파일은 시스템의 패키지 관리자로 전달되며, 설치 전에 확인을 요청합니다.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>설치</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>업데이트가 준비되었습니다.</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>시스템의 패키지 관리자로 %1을(를) 여세요.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>업데이트를 확인할 키가 설정되어 있지 않습니다. 웹사이트에서 업데이트를 다운로드하세요.</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>다운로드한 파일의 서명이 올바르지 않습니다. 파일을 삭제했으며 열지 않았습니다.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>업데이트를 확인할 키가 설정되어 있지 않아 Morvane이 이 업데이트를 직접 다운로드하지 않습니다. 웹사이트에서 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>웹사이트 열기</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>아직 데이터가 없습니다. Morvane이 작동하면 기록이 채워집니다.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>포인터가 움직일 수 있는 영역을 드래그하세요 · Esc로 취소</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Morvane 켜기</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Morvane 끄기</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>대기</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>깨어 있음</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>아무 입력이 없으면 %1 후에 시작합니다.</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>다음 움직임까지 %1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>움직이는 중…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>%1부터</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>이 시각부터 Morvane이 켜져 있습니다.</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>이 시각에 Morvane이 자동으로 꺼집니다(타이머 또는 자동 정지).</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>일정: 이 시간대에는 Morvane이 스스로 켜집니다.</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>오늘 %1</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>오늘 Morvane이 수행한 움직임 횟수입니다.</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Morvane을 %1 동안 켭니다. 이미 세션이 진행 중이면 종료 시각만 다시 설정합니다.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>퇴근까지</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>퇴근 시각인 %1까지 Morvane을 켭니다. 시각은 설정에서 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>컴퓨터가 잠자기에 들어갈 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>일정이 끝났습니다. 다음에 만나요.</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>자동 정지되었습니다.</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>타이머가 끝났습니다.</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>정지됨: 배터리 %1.</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>앱 대기 중</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>화면이 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>현재 앱 조건이 충족되지 않았습니다.</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>작업 단계가 끝났습니다.</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>XTest 없음</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>X 서버가 XTest 확장을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>컴퓨터가 잠자기 상태입니다.</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>지정…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>배터리가 감지되지 않았습니다. 이 규칙은 노트북에서만 적용됩니다.</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>배터리 사용</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>현재 배터리: %1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>%1 미만</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>전원 어댑터</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>응용 프로그램 (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>하루 종일</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>자정 넘김</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>%1에 정지</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>정지까지
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane 작동 중</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane 꺼짐</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>Morvane이 작동 중입니다</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>Morvane이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>%1까지 작동</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>퇴근까지(%1)</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>시간 제한 없음</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>%1(으)로 업데이트 설치…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>%1에 새 버전이 있는지 확인하고 원하면 설치합니다.</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Morvane 종료</translation>
    </message>
</context>
</TS>
