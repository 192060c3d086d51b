<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>Uaktualnienia</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>Automatycznie szukaj uaktualnień</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Mniej więcej raz dziennie Morvane pyta serwer uaktualnień, czy jest nowsza wersja.</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>Automatycznie pobieraj i instaluj uaktualnienia</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>Nowe wersje są pobierane i sprawdzane w tle; potem Morvane pyta, czy je zainstalować.</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>Ostatnio sprawdzono</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Kiedy Morvane ostatnio sprawdzał dostępność nowej wersji.</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>Sprawdź uaktualnienia teraz…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>Od razu pyta serwer uaktualnień o nową wersję i pokazuje, co się zmieniło.</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>Nowy język zacznie obowiązywać po ponownym uruchomieniu Morvane.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Zamyka Morvane i od razu otwiera go ponownie w wybranym języku.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>Napisz do nas e-mail, jeśli masz pytania lub problemy.</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Język Morvane – niezależny od języka Twojego komputera.</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>Otwarta</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>Na pierwszym planie</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>W tle</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>Porusza tylko, dopóki jedna z tych aplikacji jest otwarta.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>Porusza tylko, gdy jedna z tych aplikacji jest na pierwszym planie.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>Porusza tylko, gdy jedna z tych aplikacji jest otwarta, ale nie na pierwszym planie.</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>Nie pozwala Twojemu komputerowi zasnąć – z odrobiną ruchu.</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>O godzinie</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>Po czasie</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>Każda sesja kończy się najpóźniej o wybranej godzinie.</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>Każda sesja kończy się po wybranym czasie, liczonym od włączenia.</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>Kopiuj URL do schowka</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>Polecenia URL</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>Skopiuj polecenie do schowka</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>Polecenia i automatyzacja</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>Interfejs D-Bus</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>Włączanie, wyłączanie, przełączanie i stan przez magistralę sesji – na przykład na 30 minut:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>Akcje pulpitu</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>„Uruchom”, „Wyłącz” i „Przełącz” są w menu kontekstowym Morvane w menu aplikacji lub doku.</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>Filtr faz pracy</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>Wywołaj SetFocusFilter z true na początku fazy pracy i z false na jej końcu: Morvane działa przez ten czas, jeśli nie działał już wcześniej.</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>Dla skryptów, programów uruchamiających lub terminala (xdg-open &quot;…&quot;).</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>Nie można usunąć pliku %1.</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">Wł.</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="vanished">Wył.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>Uruchamiaj przy logowaniu</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>Włączaj od razu po uruchomieniu</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>Morvane jest aktywny zaraz po uruchomieniu, zamiast czekać na Twoje kliknięcie.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>Koniec pracy</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>Godzina szybkiego startu „Koniec pracy” w panelu i w menu prawego przycisku.</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Skrót klawiszowy</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>Globalny skrót</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>Włącza i wyłącza Morvane kombinacją klawiszy – niezależnie od aplikacji na pierwszym planie.</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>Historia, język i „Uruchamiaj przy logowaniu” zostają zachowane.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>Resetuj ustawienia…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>Przywraca domyślne wartości ruchu, harmonogramu, reguł, panelu i skrótu.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Zresetować wszystkie ustawienia?</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>Ruch, harmonogram, reguły, panel i skrót wrócą do wartości domyślnych. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>Morvane uruchamia się automatycznie, gdy logujesz się na komputerze.</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>Włącza i wyłącza Morvane z dowolnej aplikacji. Użyj co najmniej Ctrl, Super lub Alt.</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>Morvane porusza wskaźnikiem przez rozszerzenie XTest serwera X. W Wayland jest ono dostępne tylko w sesji X11.</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>Wejście przez XTest</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>Dostępne – wszystko gotowe.</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>Niedostępne – ruchy są zablokowane.</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>Ponownie sprawdza, czy serwer X udostępnia rozszerzenie XTest.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>Globalny skrót do włączania i wyłączania</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Zakończ Morvane</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>Szybki start: włącz Morvane na określony czas</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>Spacja</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Uruchom tutaj mimo to</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Morvane nie działa z folderu instalacyjnego</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>Morvane działa teraz z %1. Zainstaluj go w %2 (na przykład poleceniem „make install”) i uruchamiaj stamtąd – inaczej uruchamianie przy logowaniu nie znajdzie go, gdy zniknie stąd.</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>Otwórz folder %1 i zakończ</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>Morvane jest wyłączony.</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>Morvane nie pozwala Twojemu komputerowi zasnąć.</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>Morvane nie pozwoli Twojemu komputerowi zasnąć przez %n minutę.</numerusform>
            <numerusform>Morvane nie pozwoli Twojemu komputerowi zasnąć przez %n minuty.</numerusform>
            <numerusform>Morvane nie pozwoli Twojemu komputerowi zasnąć przez %n minut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>Język systemu</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>Autostart jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>Używaj tej ikony na panelu. Gdy aktywny, wyświetlana jest wersja wypełniona.</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>Kliknięcie ikony prawym przyciskiem otwiera szybki start.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>Pokazuj pozostały czas obok ikony</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>Gdy działa minutnik lub autostop, pozostały czas widać bezpośrednio na panelu.</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Animuj ikonę, gdy Morvane pracuje</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>Ikona na panelu delikatnie się kołysze, gdy Morvane aktywnie nie pozwala komputerowi zasnąć.</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>Start po</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>Tyle możesz nic nie robić, zanim Morvane przejmie.</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>Ruch co</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>Odstęp między dwoma ruchami, gdy jesteś nieaktywny.</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>Zasięg</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>Jak daleko porusza się wskaźnik w trybie „Naturalny”.</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>Ogranicza ruchy do obszaru ekranu – dzięki temu kliknięcia trafiają tylko tam, gdzie niczego nie wywołają.</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>Przyciemnia ekran, aby zaznaczyć myszą dozwolony obszar. Esc anuluje.</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>Ekran tej strefy nie jest podłączony – do tego czasu Morvane porusza bez strefy.</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>Na chwilę pokazuje strefę na ekranie.</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>Zmieniaj jak człowiek</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>Nieregularny rytm, zmienne tempo, lekkie drżenie i czasem przestrzelenie celu – nic mechanicznego.</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>Dodatkowe czynności</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>Opcjonalnie po każdym ruchu – niektóre aplikacje uznają za aktywność tylko kliknięcia, przewijanie lub naciśnięcia klawiszy.</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>Kliknięcia</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>Po każdym ruchu klika tam, gdzie jest wskaźnik.</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>Którym przyciskiem myszy klikać.</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>Po każdym ruchu przewija odrobinę.</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>Po każdym ruchu naciska nieszkodliwy klawisz.</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>Kliknięcia trafiają dokładnie tam, gdzie jest wskaźnik.</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>Który klawisz naciskać. Shift, Ctrl i Alt same niczego nie wywołują; F16, F18 i F19 są na większości komputerów nieprzypisane.</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>Środkowy</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>Naturalny</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>Dyskretny</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>Widoczne ścieżki</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>Wskaźnik stoi w miejscu</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>Wskaźnik widocznie przesuwa się po ekranie płynnymi łukami – jak poruszany ręką.</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>Wskaźnik praktycznie stoi w miejscu. Morvane tylko zgłasza aktywność systemowi – idealne do czytania lub prezentacji.</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>Małe ruchy, najwyżej około 40 punktów.</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>Średnie ruchy, do około 180 punktów.</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>Wskaźnik może poruszać się po całym ekranie.</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>Syntetyczne zdarzenia myszy i klawiatury przechodzą przez rozszerzenie XTest serwera X.</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>Brak rozszerzenia XTest</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>Bez XTest Morvane nie może poruszać wskaźnikiem.</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>W Wayland: zaloguj się do sesji X11, a potem sprawdź ponownie.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Sprawdź ponownie</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>Reguły</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>Ruch: styl, tempo, zasięg i dodatkowe czynności</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>Harmonogram: automatyczne włączanie i wyłączanie, autostop</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>Reguły: tylko przy wybranych aplikacjach, zasilanie i blokada ekranu</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>Historia: czas czuwania, ruchy i seria</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>Tylko gdy aplikacja</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>Morvane porusza tylko wtedy, gdy jedna z aplikacji na liście spełnia wybrany warunek – na przykład tylko gdy działa Teams.</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>Brak aplikacji – dodaj na przykład Teams, Slack lub Zoom.</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>Dodaj aplikację</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>Otwarte aplikacje</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>Wybierz inną aplikację…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>Zasilanie i blokada</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>Jak Morvane obsługuje uśpienie, blokadę ekranu i baterię.</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>Nie usypiaj ekranu</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Zapobiega uśpieniu ekranu, gdy Morvane jest aktywny.</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>Wstrzymaj przy blokadzie ekranu</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>Ochrona baterii</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>Wyłącza Morvane na zasilaniu bateryjnym poniżej progu.</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>Gdy przy zasilaniu z baterii poziom spadnie do tej wartości, Morvane się wyłączy.</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>Wybierz otwartą teraz aplikację albo dodaj dowolną zainstalowaną aplikację.</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>Brak ruchów, gdy ekran jest zablokowany.</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>Sam włącza się i wyłącza w wybranych godzinach.</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>Na początku przedziału czasu Morvane się włącza, na końcu wyłącza. W międzyczasie możesz go przełączać w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>Początek przedziału czasu. Strzałkami zmieniasz godziny i minuty.</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>Koniec przedziału czasu. Jeśli wypada przed początkiem, przedział przechodzi przez północ.</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>Kolorowy obszar pokazuje przedział czasu na tle 24 godzin, a kropka bieżącą godzinę.</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>W które dni obowiązuje harmonogram. Kliknij dzień, aby go włączyć lub wyłączyć.</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>Dni robocze</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>Wybierz od poniedziałku do piątku</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>Wybierz wszystkie siedem dni</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>Autostop</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>Sam kończy trwającą sesję.</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>Ogranicza każdą sesję, niezależnie od sposobu jej rozpoczęcia – aby komputer przypadkiem nie czuwał całą noc.</translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>Na zmianę</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>Nie przewijaj.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>Po każdym ruchu przewiń trochę w górę.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>Po każdym ruchu przewiń trochę w dół.</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>Na zmianę w górę i w dół – średnio widok zostaje na miejscu.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Automatyzacja</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>Uruchamianie, koniec pracy, skrót i uprawnienia</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>Ikona, pozostały czas i animacja na panelu</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>Język, uaktualnienia, wersja i strona WWW</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus, akcje pulpitu i polecenia URL</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>Nigdy</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – Ustawienia</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>Naciśnij klawisze…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>Kliknij i naciśnij nową kombinację klawiszy. Esc anuluje.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>Morvane nie pozwala komputerowi zasnąć</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>Czas czuwania z ostatnich siedmiu dni, łącznie z dzisiejszym.</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>Kolejne dni z co najmniej minutą czuwania. Jeśli dziś jest jeszcze pusto, seria liczy się do wczoraj.</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>Czas czuwania z ostatnich 7 dni</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>Najedź myszą na słupek, aby zobaczyć dokładny czas czuwania danego dnia.</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>Ruchy dziś</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>Sesje dziś</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>Usuwa wszystkie zapisane czasy czuwania, ruchy i serię.</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>Usunąć całą historię?</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>Czasy czuwania, ruchy i seria zostaną wyzerowane.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>Jak długo Morvane nie pozwalał dziś zasnąć Twojemu komputerowi (bez przerw).</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>Włącz bez limitu czasu</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>Włącz na 30 minut (1–1440)</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>Włącz do określonej godziny</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>Włącz lub wyłącz</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>Adres uaktualnień „%1” nie jest używany: uaktualnienia są pobierane tylko przez https.</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>Sprawdzanie uaktualnień nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>Informacje o uaktualnieniu są nieprawidłowe.</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać uaktualnienia: %1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>Nie można pobrać uaktualnienia: %1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>Pobrany plik nie zgadza się z opublikowaną sumą kontrolną i został odrzucony.</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>Uaktualnienia oprogramowania</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>Morvane jest aktualny.</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>Wersja %1 to najnowsza dostępna wersja.</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>Podczas uaktualniania wystąpił błąd.</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>Morvane %1 został pobrany i jest gotowy do instalacji.</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>Dostępny jest Morvane %1.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>Sprawdzony plik zostanie przekazany do menedżera pakietów systemu, który poprosi o potwierdzenie przed instalacją.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Instaluj</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Później</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>Pobieranie uaktualnienia…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>Uaktualnienie jest gotowe.</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>Otwórz %1 w menedżerze pakietów systemu.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>Nie skonfigurowano klucza do sprawdzania aktualizacji. Pobierz aktualizację ze strony internetowej.</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>Podpis pobranego pliku jest nieprawidłowy. Plik został odrzucony i nie został otwarty.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>Nie skonfigurowano klucza do sprawdzania aktualizacji, dlatego Morvane nie pobiera tej aktualizacji samodzielnie. Znajdziesz ją na stronie internetowej.</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>Otwórz stronę</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>Brak danych – historia zapełni się, gdy Morvane zacznie działać.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>Zaznacz obszar, w którym może poruszać się wskaźnik · Esc anuluje</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Włącz Morvane</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Wyłącz Morvane</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>Czuwa</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>Przejmie za %1, jeśli nic nie zrobisz.</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>Następny ruch za %1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>Porusza…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>Od tej godziny Morvane jest włączony.</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>O tej godzinie Morvane wyłączy się automatycznie (minutnik lub autostop).</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>Harmonogram: w tym przedziale Morvane włącza się sam.</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>%1 dziś</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>Tyle ruchów wykonał dziś Morvane.</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Włącz Morvane na %1. Jeśli sesja już trwa, zmieniony zostanie tylko jej koniec.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>Koniec pracy</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>Włącz Morvane do końca pracy o %1. Godzinę ustawiasz w Ustawieniach.</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>Twój komputer może przejść w stan uśpienia.</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>Harmonogram zakończony – do następnego razu.</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>Osiągnięto autostop.</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>Minutnik upłynął.</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>Zatrzymano: bateria na poziomie %1.</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>Czeka na aplikację</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>Ekran jest zablokowany.</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>Warunek aplikacji nie jest teraz spełniony.</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>Faza pracy zakończona.</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>Brak XTest</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>Serwer X nie udostępnia rozszerzenia XTest.</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>Komputer jest uśpiony.</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>Ustaw…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>Nie wykryto baterii – reguła działa tylko na laptopach.</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>Zasilanie z baterii</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>ładowanie</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>Bateria teraz: %1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>poniżej %1</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>Zasilacz</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>Aplikacje (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>Przez północ</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>Zatrzyma się o %1</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>Wybierz czas</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>Zatrzyma się po
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane aktywny</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane wyłączony</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>Morvane jest aktywny</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>Morvane jest wyłączony</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>Działa do %1</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>Do końca pracy (%1)</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>Bez limitu czasu</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>Zainstaluj uaktualnienie do %1…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Sprawdź uaktualnienia…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>Pyta %1, czy jest nowsza wersja, i na życzenie ją instaluje.</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Zakończ Morvane</translation>
    </message>
</context>
</TS>
