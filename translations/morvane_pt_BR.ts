<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>AboutTab</name>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Automatisch nach Updates suchen</source>
        <translation>Buscar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Morvane fragt etwa einmal am Tag beim Update-Server nach, ob es eine neuere Version gibt.</source>
        <translation>Cerca de uma vez por dia, o Morvane pergunta ao servidor de atualizações se há uma versão mais nova.</translation>
    </message>
    <message>
        <source>Updates automatisch laden und installieren</source>
        <translation>Baixar e instalar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Neue Versionen werden im Hintergrund geladen und geprüft; danach fragt Morvane, ob sie installiert werden sollen.</source>
        <translation>Novas versões são baixadas e verificadas em segundo plano; depois o Morvane pergunta se deve instalá-las.</translation>
    </message>
    <message>
        <source>Zuletzt gesucht</source>
        <translation>Última busca</translation>
    </message>
    <message>
        <source>Wann Morvane zuletzt nach einer neuen Version gefragt hat.</source>
        <translation>Quando o Morvane buscou uma nova versão pela última vez.</translation>
    </message>
    <message>
        <source>Jetzt nach Updates suchen …</source>
        <translation>Buscar atualizações agora…</translation>
    </message>
    <message>
        <source>Fragt sofort beim Update-Server nach einer neuen Version und zeigt, was sich geändert hat.</source>
        <translation>Consulta o servidor de atualizações agora mesmo e mostra o que mudou.</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Die neue Sprache gilt nach einem Neustart von Morvane.</source>
        <translation>O novo idioma vale depois que o Morvane reiniciar.</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Beendet Morvane und öffnet es sofort wieder in der gewählten Sprache.</source>
        <translation>Encerra o Morvane e o abre de novo no idioma escolhido.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Schreib uns bei Fragen oder Problemen eine E-Mail.</source>
        <translation>Envie um e-mail se tiver dúvidas ou problemas.</translation>
    </message>
    <message>
        <source>Sprache von Morvane – unabhängig von der Sprache deines Computers.</source>
        <translation>Idioma do Morvane – independente do idioma do seu computador.</translation>
    </message>
</context>
<context>
    <name>AppCondition</name>
    <message>
        <source>Läuft</source>
        <extracomment>App-Bedingung: App ist geöffnet</extracomment>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <extracomment>App-Bedingung: App ist aktiv/vorne</extracomment>
        <translation>Em primeiro plano</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <extracomment>App-Bedingung: App läuft, ist aber nicht vorne</extracomment>
        <translation>Em segundo plano</translation>
    </message>
    <message>
        <source>Bewegt nur, solange eine dieser Apps geöffnet ist.</source>
        <translation>Só se move enquanto um destes apps estiver aberto.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps vorne ist.</source>
        <translation>Só se move quando um destes apps estiver em primeiro plano.</translation>
    </message>
    <message>
        <source>Bewegt nur, wenn eine dieser Apps läuft, aber nicht vorne ist.</source>
        <translation>Só se move quando um destes apps estiver aberto, mas não em primeiro plano.</translation>
    </message>
</context>
<context>
    <name>AppHeaderSection</name>
    <message>
        <source>Hält deinen Computer wach – mit einem Hauch Bewegung.</source>
        <translation>Mantém seu computador acordado – com um toque de movimento.</translation>
    </message>
</context>
<context>
    <name>AutoStopMode</name>
    <message>
        <source>Um Uhrzeit</source>
        <extracomment>Auto-Stopp zu einer festen Uhrzeit</extracomment>
        <translation>Em um horário</translation>
    </message>
    <message>
        <source>Nach Dauer</source>
        <extracomment>Auto-Stopp nach einer Zeitspanne</extracomment>
        <translation>Após um tempo</translation>
    </message>
    <message>
        <source>Jede Sitzung endet spätestens zur gewählten Uhrzeit.</source>
        <translation>Cada sessão termina, no máximo, no horário escolhido.</translation>
    </message>
    <message>
        <source>Jede Sitzung endet nach der gewählten Dauer, gezählt ab dem Einschalten.</source>
        <translation>Cada sessão termina após a duração escolhida, contada a partir da ativação.</translation>
    </message>
</context>
<context>
    <name>AutomationTab</name>
    <message>
        <source>URL in die Zwischenablage kopieren</source>
        <translation>Copiar URL para a área de transferência</translation>
    </message>
    <message>
        <source>URL-Befehle</source>
        <translation>Comandos de URL</translation>
    </message>
    <message>
        <source>Befehl in die Zwischenablage kopieren</source>
        <translation>Copiar o comando para a área de transferência</translation>
    </message>
    <message>
        <source>Befehle &amp; Automatisierung</source>
        <translation>Comandos e automação</translation>
    </message>
    <message>
        <source>D-Bus-Schnittstelle</source>
        <translation>Interface D-Bus</translation>
    </message>
    <message>
        <source>Einschalten, Ausschalten, Umschalten und Status über den Sitzungsbus – zum Beispiel für 30 Minuten:</source>
        <translation>Ativar, desativar, alternar e consultar o estado pelo barramento de sessão – por exemplo, por 30 minutos:</translation>
    </message>
    <message>
        <source>Desktop-Aktionen</source>
        <translation>Ações da área de trabalho</translation>
    </message>
    <message>
        <source>„Starten“, „Ausschalten“ und „Umschalten“ stehen im Kontextmenü von Morvane in deinem Anwendungsmenü oder Dock.</source>
        <translation>“Iniciar”, “Desativar” e “Alternar” ficam no menu de contexto do Morvane no seu menu de aplicativos ou dock.</translation>
    </message>
    <message>
        <source>Filter für Arbeitsphasen</source>
        <translation>Filtro para fases de trabalho</translation>
    </message>
    <message>
        <source>SetFocusFilter mit true zu Beginn einer Arbeitsphase und mit false an ihrem Ende aufrufen: Morvane läuft so lange mit, wenn es nicht schon lief.</source>
        <translation>Chame SetFocusFilter com true no início de uma fase de trabalho e com false no fim: o Morvane fica ativo durante esse tempo, se ainda não estava.</translation>
    </message>
    <message>
        <source>Für Skripte, Anwendungsstarter oder das Terminal (xdg-open &quot;…&quot;).</source>
        <translation>Para scripts, lançadores de aplicativos ou o terminal (xdg-open &quot;…&quot;).</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Die Datei %1 lässt sich nicht löschen.</source>
        <extracomment>Why launch at login could not be switched off; %1 is a file path</extracomment>
        <translation>Não é possível apagar o arquivo %1.</translation>
    </message>
    <message>
        <source>Der Ordner %1 lässt sich nicht anlegen.</source>
        <extracomment>Why launch at login could not be switched on; %1 is a folder path</extracomment>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>BrandSwitch</name>
    <message>
        <source>Ein</source>
        <translation type="vanished">Sim</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="vanished">Não</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GeneralTab</name>
    <message>
        <source>Allgemein</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Bei der Anmeldung starten</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Beim Start sofort einschalten</source>
        <translation>Ativar ao abrir</translation>
    </message>
    <message>
        <source>Morvane ist nach dem Start direkt aktiv, statt erst auf deinen Klick zu warten.</source>
        <translation>O Morvane fica ativo logo após abrir, sem esperar seu clique.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <translation>Fim do expediente</translation>
    </message>
    <message>
        <source>Uhrzeit für den Schnellstart „Feierabend“ im Popover und im Rechtsklick-Menü.</source>
        <translation>Horário do início rápido “Fim do expediente” no popover e no menu de clique direito.</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Atalho de teclado</translation>
    </message>
    <message>
        <source>Globales Tastenkürzel</source>
        <translation>Atalho global</translation>
    </message>
    <message>
        <source>Schaltet Morvane per Tastenkombination ein und aus – egal, welche App gerade vorne ist.</source>
        <translation>Ativa e desativa o Morvane com uma combinação de teclas – seja qual for o app em primeiro plano.</translation>
    </message>
    <message>
        <source>Kürzel</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Verlauf, Sprache und „Bei der Anmeldung starten“ bleiben dabei erhalten.</source>
        <translation>Histórico, idioma e “Abrir ao iniciar sessão” são mantidos.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen …</source>
        <translation>Redefinir ajustes…</translation>
    </message>
    <message>
        <source>Stellt Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel wieder auf die Standardwerte.</source>
        <translation>Restaura movimento, agenda, regras, painel e atalho aos valores padrão.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen?</source>
        <translation>Redefinir todos os ajustes?</translation>
    </message>
    <message>
        <source>Bewegung, Zeitplan, Regeln, Leiste und Tastenkürzel bekommen wieder die Standardwerte. Das lässt sich nicht rückgängig machen.</source>
        <translation>Movimento, agenda, regras, painel e atalho voltam aos valores padrão. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Morvane startet automatisch, wenn du dich an deinem Computer anmeldest.</source>
        <translation>O Morvane abre automaticamente quando você inicia a sessão no computador.</translation>
    </message>
    <message>
        <source>Schaltet Morvane aus jeder App heraus ein und aus. Mindestens Ctrl, Super oder Alt verwenden.</source>
        <translation>Ativa e desativa o Morvane em qualquer app. Use pelo menos Ctrl, Super ou Alt.</translation>
    </message>
    <message>
        <source>Morvane bewegt den Zeiger über die XTest-Erweiterung des X-Servers. Unter Wayland gibt es sie nur in einer X11-Sitzung.</source>
        <translation>O Morvane move o ponteiro pela extensão XTest do servidor X. No Wayland, ela só existe em uma sessão X11.</translation>
    </message>
    <message>
        <source>Eingaben über XTest</source>
        <translation>Entrada via XTest</translation>
    </message>
    <message>
        <source>Vorhanden – alles bereit.</source>
        <translation>Disponível – tudo pronto.</translation>
    </message>
    <message>
        <source>Nicht vorhanden – Bewegungen sind blockiert.</source>
        <translation>Indisponível – os movimentos estão bloqueados.</translation>
    </message>
    <message>
        <source>Prüft erneut, ob der X-Server die XTest-Erweiterung anbietet.</source>
        <translation>Verifica novamente se o servidor X oferece a extensão XTest.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Globales Tastenkürzel zum Ein- und Ausschalten</source>
        <translation>Atalho global para ativar e desativar</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <translation>Encerrar o Morvane</translation>
    </message>
</context>
<context>
    <name>HeroCard</name>
    <message>
        <source>Schnellstart: Morvane für eine feste Zeit einschalten</source>
        <translation>Início rápido: ativar o Morvane por um tempo fixo</translation>
    </message>
</context>
<context>
    <name>HotKeyCenter</name>
    <message>
        <source>Leertaste</source>
        <extracomment>Name der Leertaste im Tastenkürzel</extracomment>
        <translation>Espaço</translation>
    </message>
</context>
<context>
    <name>InstallLocation</name>
    <message>
        <source>Trotzdem hier starten</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>Abrir aqui mesmo assim</translation>
    </message>
    <message>
        <source>Morvane läuft nicht aus einem Installationsordner</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners</extracomment>
        <translation>O Morvane não está sendo executado de uma pasta de instalação</translation>
    </message>
    <message>
        <source>Morvane läuft gerade aus %1. Installier es bitte nach %2 (zum Beispiel mit „make install“) und starte es von dort – sonst findet der Start bei der Anmeldung es nicht mehr, sobald es hier verschwindet.</source>
        <extracomment>Hinweis beim Start außerhalb eines Installationsordners; %1: Ordner, aus dem Morvane gerade läuft; %2: Installationsordner (meist ~/.local/bin)</extracomment>
        <translation>O Morvane está sendo executado de %1. Instale-o em %2 (por exemplo, com “make install”) e abra-o de lá – senão a abertura ao iniciar a sessão não o encontrará mais quando ele sumir daqui.</translation>
    </message>
    <message>
        <source>Ordner %1 öffnen und beenden</source>
        <extracomment>Knopf im Hinweis beim Start außerhalb eines Installationsordners; %1: Installationsordner</extracomment>
        <translation>Abrir a pasta %1 e sair</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Morvane ist aus.</source>
        <extracomment>Answer of the stop action</extracomment>
        <translation>O Morvane está desativado.</translation>
    </message>
    <message>
        <source>Morvane hält deinen Computer wach.</source>
        <extracomment>Answer of the start action without a time limit</extracomment>
        <translation>O Morvane mantém seu computador acordado.</translation>
    </message>
    <message numerus="yes">
        <source>Morvane hält deinen Computer %n Minuten lang wach.</source>
        <extracomment>Answer of the start action with a duration in minutes</extracomment>
        <translation>
            <numerusform>O Morvane mantém seu computador acordado por %n minuto.</numerusform>
            <numerusform>O Morvane mantém seu computador acordado por %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>Systemsprache</source>
        <extracomment>Sprachauswahl: Sprache des Systems verwenden</extracomment>
        <translation>Idioma do sistema</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Kein Autostart verfügbar.</source>
        <extracomment>Why launch at login could not be changed: the desktop offers no autostart</extracomment>
        <translation>Nenhuma inicialização automática disponível.</translation>
    </message>
</context>
<context>
    <name>MenuBarTab</name>
    <message>
        <source>Dieses Symbol in der Leiste verwenden. Aktiv wird die gefüllte Variante gezeigt.</source>
        <translation>Usar este ícone no painel. Quando ativo, a variante preenchida é mostrada.</translation>
    </message>
    <message>
        <source>Leiste</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Rechtsklick auf das Symbol öffnet den Schnellstart.</source>
        <translation>Clicar com o botão direito no ícone abre o início rápido.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <extracomment>Symbol (Icon) in der Leiste auswählen</extracomment>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Restzeit neben dem Symbol anzeigen</source>
        <translation>Mostrar o tempo restante ao lado do ícone</translation>
    </message>
    <message>
        <source>Läuft ein Timer oder Auto-Stopp, steht die verbleibende Zeit direkt in der Leiste.</source>
        <translation>Quando há um timer ou parada automática em andamento, o tempo restante aparece direto no painel.</translation>
    </message>
    <message>
        <source>Symbol bewegt sich, solange Morvane arbeitet</source>
        <translation>Animar o ícone enquanto o Morvane trabalha</translation>
    </message>
    <message>
        <source>Das Symbol in der Leiste wiegt sich sanft hin und her, solange Morvane aktiv wach hält.</source>
        <translation>O ícone do painel balança suavemente enquanto o Morvane mantém o computador acordado.</translation>
    </message>
</context>
<context>
    <name>MotionTab</name>
    <message>
        <source>Start nach</source>
        <extracomment>Zeile im Tab Bewegung: Wartezeit ohne Eingabe, bevor Morvane beginnt</extracomment>
        <translation>Começar após</translation>
    </message>
    <message>
        <source>So lange darfst du nichts tun, bevor Morvane übernimmt.</source>
        <extracomment>Tooltip der Zeile „Start nach“</extracomment>
        <translation>Quanto tempo você pode ficar inativo antes que o Morvane assuma.</translation>
    </message>
    <message>
        <source>Bewegung alle</source>
        <extracomment>Zeile im Tab Bewegung: Abstand zwischen zwei Bewegungen</extracomment>
        <translation>Mover a cada</translation>
    </message>
    <message>
        <source>Abstand zwischen zwei Bewegungen, solange du inaktiv bist.</source>
        <extracomment>Tooltip der Zeile „Bewegung alle“</extracomment>
        <translation>Intervalo entre dois movimentos enquanto você está inativo.</translation>
    </message>
    <message>
        <source>Radius</source>
        <extracomment>Zeile im Tab Bewegung: wie weit sich der Zeiger bewegt</extracomment>
        <translation>Alcance</translation>
    </message>
    <message>
        <source>Wie weit sich der Zeiger im Modus „Natürlich“ bewegt.</source>
        <extracomment>Tooltip der Zeile „Radius“</extracomment>
        <translation>Até onde o ponteiro se move no modo “Natural”.</translation>
    </message>
    <message>
        <source>Zone</source>
        <extracomment>Zeile im Tab Bewegung: Bereich des Bildschirms, auf den die Bewegungen begrenzt sind</extracomment>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Begrenzt die Bewegungen auf einen Bereich deines Bildschirms – so landen auch Klicks nur dort, wo sie nichts auslösen.</source>
        <extracomment>Tooltip der Zeile „Zone“</extracomment>
        <translation>Limita os movimentos a uma área da tela – assim os cliques só caem onde não acionam nada.</translation>
    </message>
    <message>
        <source>Bildschirm abdunkeln und den erlaubten Bereich mit der Maus aufziehen. Esc bricht ab.</source>
        <extracomment>Tooltip des Knopfs, der die Zone festlegt oder ändert</extracomment>
        <translation>Escurece a tela para você desenhar a área permitida com o mouse. Esc cancela.</translation>
    </message>
    <message>
        <source>Der Bildschirm dieser Zone ist nicht angeschlossen – Morvane bewegt so lange ohne Zone.</source>
        <extracomment>Warnung unter der Zonenzeile, wenn der Bildschirm der Zone fehlt</extracomment>
        <translation>A tela desta zona não está conectada – enquanto isso, o Morvane se move sem zona.</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <extracomment>Knopf: blendet die gespeicherte Zone kurz auf dem Bildschirm ein</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Blendet die Zone kurz auf dem Bildschirm ein.</source>
        <extracomment>Tooltip des Knopfs „Anzeigen“</extracomment>
        <translation>Mostra a zona rapidamente na tela.</translation>
    </message>
    <message>
        <source>Menschlich variieren</source>
        <extracomment>Zeile im Tab Bewegung: Bewegungen zufällig variieren</extracomment>
        <translation>Variar como uma pessoa</translation>
    </message>
    <message>
        <source>Unregelmäßiger Rhythmus, wechselndes Tempo, leichtes Zittern und gelegentliches Überschießen – wirkt nicht maschinell.</source>
        <extracomment>Tooltip der Zeile „Menschlich variieren“</extracomment>
        <translation>Ritmo irregular, velocidade variável, leve tremor e um passar do ponto de vez em quando – nada mecânico.</translation>
    </message>
    <message>
        <source>Zusätzliche Aktionen</source>
        <extracomment>Überschrift der Karte mit Klicks, Scrollen und Tastendruck nach jeder Bewegung</extracomment>
        <translation>Ações extras</translation>
    </message>
    <message>
        <source>Optional nach jeder Bewegung – manche Apps werten nur Klicks, Scrollen oder Tastendrücke als Aktivität.</source>
        <extracomment>Tooltip der Überschrift „Zusätzliche Aktionen“</extracomment>
        <translation>Opcional após cada movimento – alguns apps só contam cliques, rolagem ou teclas como atividade.</translation>
    </message>
    <message>
        <source>Klicks</source>
        <extracomment>Zeile im Tab Bewegung: Anzahl der Mausklicks nach jeder Bewegung</extracomment>
        <translation>Cliques</translation>
    </message>
    <message>
        <source>Klickt nach jeder Bewegung dort, wo der Zeiger steht.</source>
        <extracomment>Tooltip der Zeile „Klicks“</extracomment>
        <translation>Clica onde o ponteiro está após cada movimento.</translation>
    </message>
    <message>
        <source>Mit welcher Maustaste geklickt wird.</source>
        <extracomment>Tooltip der Auswahl der Maustaste</extracomment>
        <translation>Qual botão do mouse é usado para clicar.</translation>
    </message>
    <message>
        <source>Scrollen</source>
        <extracomment>Zeile im Tab Bewegung: ein kleines Stück scrollen nach jeder Bewegung</extracomment>
        <translation>Rolar</translation>
    </message>
    <message>
        <source>Scrollt nach jeder Bewegung ein kleines Stück.</source>
        <extracomment>Tooltip der Zeile „Scrollen“</extracomment>
        <translation>Rola um pouco após cada movimento.</translation>
    </message>
    <message>
        <source>Taste drücken</source>
        <extracomment>Zeile im Tab Bewegung: eine harmlose Taste nach jeder Bewegung drücken</extracomment>
        <translation>Pressionar tecla</translation>
    </message>
    <message>
        <source>Drückt nach jeder Bewegung eine harmlose Taste.</source>
        <extracomment>Tooltip der Zeile „Taste drücken“</extracomment>
        <translation>Pressiona uma tecla inofensiva após cada movimento.</translation>
    </message>
    <message>
        <source>Taste</source>
        <extracomment>Beschriftung der Tastenauswahl (nur für Bildschirmleser sichtbar)</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Klicks landen genau dort, wo der Zeiger gerade steht.</source>
        <extracomment>Warnung, solange nach jeder Bewegung geklickt wird</extracomment>
        <translation>Os cliques caem exatamente onde o ponteiro está.</translation>
    </message>
    <message>
        <source>Welche Taste gedrückt wird. Shift, Ctrl und Alt lösen allein nichts aus; F16, F18 und F19 sind auf den meisten Computern unbelegt.</source>
        <extracomment>Tooltip der Tastenauswahl</extracomment>
        <translation>Qual tecla é pressionada. Shift, Ctrl e Alt sozinhas não fazem nada; F16, F18 e F19 não têm função na maioria dos computadores.</translation>
    </message>
</context>
<context>
    <name>MouseButtonChoice</name>
    <message>
        <source>Links</source>
        <extracomment>Maustaste</extracomment>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Rechts</source>
        <extracomment>Maustaste</extracomment>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Mitte</source>
        <extracomment>Maustaste</extracomment>
        <translation>Central</translation>
    </message>
</context>
<context>
    <name>MovementMode</name>
    <message>
        <source>Natürlich</source>
        <extracomment>Bewegungsmodus: sichtbare, weiche Mausbewegung</extracomment>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Leise</source>
        <extracomment>Bewegungsmodus: unsichtbar, Zeiger bewegt sich nicht</extracomment>
        <translation>Discreto</translation>
    </message>
    <message>
        <source>Sichtbare Bahnen</source>
        <translation>Trajetórias visíveis</translation>
    </message>
    <message>
        <source>Zeiger bleibt still</source>
        <translation>O ponteiro fica parado</translation>
    </message>
    <message>
        <source>Der Zeiger gleitet sichtbar in weichen Bahnen über den Bildschirm – wie von Hand bewegt.</source>
        <translation>O ponteiro desliza visivelmente pela tela em curvas suaves – como se movido à mão.</translation>
    </message>
    <message>
        <source>Der Zeiger bleibt praktisch stehen. Morvane meldet dem System nur Aktivität – ideal beim Lesen oder Präsentieren.</source>
        <translation>O ponteiro fica praticamente parado. O Morvane só informa atividade ao sistema – ideal para ler ou apresentar.</translation>
    </message>
</context>
<context>
    <name>MovementRange</name>
    <message>
        <source>Klein</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Mittel</source>
        <extracomment>Bewegungsradius</extracomment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Voll</source>
        <extracomment>Bewegungsradius: ganzer Bildschirm</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kleine Bewegungen, höchstens etwa 40 Punkte weit.</source>
        <translation>Movimentos pequenos, de no máximo cerca de 40 pontos.</translation>
    </message>
    <message>
        <source>Mittlere Bewegungen, bis etwa 180 Punkte weit.</source>
        <translation>Movimentos médios, de até cerca de 180 pontos.</translation>
    </message>
    <message>
        <source>Der Zeiger kann sich über den ganzen Bildschirm bewegen.</source>
        <translation>O ponteiro pode se mover pela tela inteira.</translation>
    </message>
</context>
<context>
    <name>PermissionBanner</name>
    <message>
        <source>Synthetische Maus- und Tastatureingaben laufen über die XTest-Erweiterung des X-Servers.</source>
        <translation>A entrada sintética de mouse e teclado passa pela extensão XTest do servidor X.</translation>
    </message>
    <message>
        <source>XTest-Erweiterung fehlt</source>
        <translation>Extensão XTest ausente</translation>
    </message>
    <message>
        <source>Ohne XTest kann Morvane den Zeiger nicht bewegen.</source>
        <translation>Sem XTest, o Morvane não consegue mover o ponteiro.</translation>
    </message>
    <message>
        <source>Unter Wayland: in einer X11-Sitzung anmelden, dann erneut prüfen.</source>
        <translation>No Wayland: entre em uma sessão X11 e verifique novamente.</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Verificar novamente</translation>
    </message>
</context>
<context>
    <name>PopoverTab</name>
    <message>
        <source>Bewegung</source>
        <extracomment>Reiter</extracomment>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Zeitplan</source>
        <extracomment>Reiter</extracomment>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Regeln</source>
        <extracomment>Reiter</extracomment>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <extracomment>Reiter: Statistik</extracomment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Bewegung: Stil, Tempo, Radius und zusätzliche Aktionen</source>
        <translation>Movimento: estilo, ritmo, alcance e ações extras</translation>
    </message>
    <message>
        <source>Zeitplan: automatisch ein- und ausschalten, Auto-Stopp</source>
        <translation>Agenda: ativar e desativar automaticamente, parada automática</translation>
    </message>
    <message>
        <source>Regeln: nur bei bestimmten Apps, Energie und Bildschirmsperre</source>
        <translation>Regras: só com certos apps, energia e bloqueio de tela</translation>
    </message>
    <message>
        <source>Verlauf: Wachzeit, Bewegungen und Serie</source>
        <translation>Histórico: tempo acordado, movimentos e sequência</translation>
    </message>
</context>
<context>
    <name>RulesTab</name>
    <message>
        <source>Entfernen</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Nur wenn App</source>
        <translation>Só quando o app está</translation>
    </message>
    <message>
        <source>Morvane bewegt nur, wenn eine der Apps in der Liste die gewählte Bedingung erfüllt – zum Beispiel nur während Teams läuft.</source>
        <translation>O Morvane só se move quando um dos apps da lista atende à condição escolhida – por exemplo, só enquanto o Teams estiver aberto.</translation>
    </message>
    <message>
        <source>Noch keine Apps – zum Beispiel Teams, Slack oder Zoom hinzufügen.</source>
        <translation>Nenhum app ainda – adicione, por exemplo, Teams, Slack ou Zoom.</translation>
    </message>
    <message>
        <source>App hinzufügen</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Laufende Apps</source>
        <translation>Apps abertos</translation>
    </message>
    <message>
        <source>Andere App wählen …</source>
        <translation>Escolher outro app…</translation>
    </message>
    <message>
        <source>Energie &amp; Sperre</source>
        <translation>Energia e bloqueio</translation>
    </message>
    <message>
        <source>Wie Morvane mit Ruhezustand, Bildschirmsperre und Akku umgeht.</source>
        <translation>Como o Morvane lida com repouso, bloqueio de tela e bateria.</translation>
    </message>
    <message>
        <source>Display wach halten</source>
        <translation>Manter a tela ligada</translation>
    </message>
    <message>
        <source>Verhindert den Ruhezustand des Displays, solange Morvane aktiv ist.</source>
        <translation>Impede o repouso da tela enquanto o Morvane está ativo.</translation>
    </message>
    <message>
        <source>Pause bei Bildschirmsperre</source>
        <translation>Pausar com a tela bloqueada</translation>
    </message>
    <message>
        <source>Akku-Schutz</source>
        <translation>Proteção da bateria</translation>
    </message>
    <message>
        <source>Schaltet Morvane im Akkubetrieb unterhalb der Schwelle aus.</source>
        <translation>Desativa o Morvane na bateria abaixo do limite.</translation>
    </message>
    <message>
        <source>Sinkt der Akku im Akkubetrieb auf diesen Wert, schaltet sich Morvane aus.</source>
        <translation>Se a bateria cair a este nível na bateria, o Morvane se desativa.</translation>
    </message>
    <message>
        <source>Eine gerade geöffnete App wählen oder eine beliebige installierte App hinzufügen.</source>
        <translation>Escolha um app aberto agora ou adicione qualquer app instalado.</translation>
    </message>
    <message>
        <source>Keine Bewegungen, solange der Bildschirm gesperrt ist.</source>
        <translation>Nenhum movimento enquanto a tela estiver bloqueada.</translation>
    </message>
</context>
<context>
    <name>ScheduleTab</name>
    <message>
        <source>Zeitplan</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Schaltet sich zu deinen Zeiten selbst ein und aus.</source>
        <translation>Ativa e desativa sozinho nos seus horários.</translation>
    </message>
    <message>
        <source>Zu Beginn des Zeitfensters schaltet sich Morvane ein, am Ende wieder aus. Dazwischen kannst du jederzeit selbst schalten.</source>
        <translation>O Morvane se ativa no início da faixa de horário e se desativa no fim. Nesse meio-tempo, você pode alternar quando quiser.</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters. Über die Pfeile änderst du Stunden und Minuten.</source>
        <translation>Início da faixa de horário. Use as setas para mudar horas e minutos.</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters. Liegt es vor dem Beginn, läuft das Fenster über Mitternacht.</source>
        <translation>Fim da faixa de horário. Se for antes do início, a faixa passa da meia-noite.</translation>
    </message>
    <message>
        <source>Der farbige Bereich zeigt das Zeitfenster über 24 Stunden, der Punkt die aktuelle Uhrzeit.</source>
        <translation>A área colorida mostra a faixa de horário nas 24 horas; o ponto, a hora atual.</translation>
    </message>
    <message>
        <source>An welchen Tagen der Zeitplan gilt. Klicke einen Tag an, um ihn ein- oder auszuschalten.</source>
        <translation>Em quais dias a agenda vale. Clique em um dia para ativá-lo ou desativá-lo.</translation>
    </message>
    <message>
        <source>Werktags</source>
        <extracomment>Montag bis Freitag</extracomment>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Montag bis Freitag auswählen</source>
        <translation>Selecionar de segunda a sexta</translation>
    </message>
    <message>
        <source>Täglich</source>
        <extracomment>Alle sieben Wochentage</extracomment>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Alle sieben Tage auswählen</source>
        <translation>Selecionar os sete dias</translation>
    </message>
    <message>
        <source>Auto-Stopp</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Beendet eine laufende Sitzung von selbst.</source>
        <translation>Encerra sozinha uma sessão em andamento.</translation>
    </message>
    <message>
        <source>Begrenzt jede Sitzung, egal wie sie gestartet wurde – damit der Computer nicht versehentlich die ganze Nacht wach bleibt.</source>
        <translation>Limita cada sessão, seja como for iniciada – para o computador não ficar acordado a noite toda por engano.</translation>
    </message>
</context>
<context>
    <name>ScrollMode</name>
    <message>
        <source>scroll.off</source>
        <extracomment>Scrollen: keine Scrollbewegung (sehr kurz, passt in eine kleine Pille)</extracomment>
        <translation>Não</translation>
    </message>
    <message>
        <source>Hoch</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Runter</source>
        <extracomment>Scrollrichtung</extracomment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Wechselnd</source>
        <extracomment>Scrollrichtung: abwechselnd hoch und runter</extracomment>
        <translation>Alternado</translation>
    </message>
    <message>
        <source>Nicht scrollen.</source>
        <translation>Não rolar.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach oben scrollen.</source>
        <translation>Rolar um pouco para cima após cada movimento.</translation>
    </message>
    <message>
        <source>Nach jeder Bewegung ein Stück nach unten scrollen.</source>
        <translation>Rolar um pouco para baixo após cada movimento.</translation>
    </message>
    <message>
        <source>Abwechselnd hoch und runter – die Ansicht bleibt im Mittel, wo sie ist.</source>
        <translation>Alternando para cima e para baixo – em média, a visualização fica onde está.</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Allgemein</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Leiste</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Automatisierung</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Über</source>
        <comment>Einstellungs-Reiter</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Start, Feierabend, Tastenkürzel und Berechtigungen</source>
        <translation>Abertura, fim do expediente, atalho e permissões</translation>
    </message>
    <message>
        <source>Symbol, Restzeit und Animation in der Leiste</source>
        <translation>Ícone, tempo restante e animação no painel</translation>
    </message>
    <message>
        <source>Sprache, Updates, Version und Website</source>
        <translation>Idioma, atualizações, versão e site</translation>
    </message>
    <message>
        <source>D-Bus, Desktop-Aktionen und URL-Befehle</source>
        <translation>D-Bus, ações da área de trabalho e comandos de URL</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Noch nie</source>
        <comment>Updates: noch nie nach Updates gesucht</comment>
        <translation>Nunca</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Morvane – Einstellungen</source>
        <extracomment>Titel des Einstellungsfensters</extracomment>
        <translation>Morvane – Ajustes</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Tasten drücken …</source>
        <translation>Pressione as teclas…</translation>
    </message>
    <message>
        <source>Klicken und die neue Tastenkombination drücken. Escape bricht ab.</source>
        <translation>Clique e pressione a nova combinação de teclas. Esc cancela.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Morvane hält den Computer wach</source>
        <extracomment>Grund der Sperre gegen den Ruhezustand; die Arbeitsumgebung zeigt ihn neben dem Namen Morvane</extracomment>
        <translation>O Morvane mantém o computador acordado</translation>
    </message>
</context>
<context>
    <name>StatsTab</name>
    <message>
        <source>Heute</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>7 Tage</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>Wachzeit der letzten sieben Tage einschließlich heute.</source>
        <translation>Tempo acordado nos últimos sete dias, incluindo hoje.</translation>
    </message>
    <message>
        <source>Serie</source>
        <extracomment>Anzahl aufeinanderfolgender aktiver Tage</extracomment>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Aufeinanderfolgende Tage mit mindestens einer Minute Wachzeit. Ist heute noch leer, zählt die Serie bis gestern.</source>
        <translation>Dias seguidos com pelo menos um minuto acordado. Se hoje ainda está vazio, a sequência conta até ontem.</translation>
    </message>
    <message>
        <source>Wachzeit der letzten 7 Tage</source>
        <translation>Tempo acordado nos últimos 7 dias</translation>
    </message>
    <message>
        <source>Fahre mit der Maus über einen Balken, um die genaue Wachzeit des Tages zu sehen.</source>
        <translation>Passe o mouse sobre uma barra para ver o tempo exato daquele dia.</translation>
    </message>
    <message>
        <source>Bewegungen heute</source>
        <translation>Movimentos hoje</translation>
    </message>
    <message>
        <source>Sitzungen heute</source>
        <translation>Sessões hoje</translation>
    </message>
    <message>
        <source>Verlauf zurücksetzen …</source>
        <translation>Redefinir histórico…</translation>
    </message>
    <message>
        <source>Löscht alle gespeicherten Wachzeiten, Bewegungen und die Serie.</source>
        <translation>Apaga todos os tempos, movimentos e a sequência salvos.</translation>
    </message>
    <message>
        <source>Gesamten Verlauf löschen?</source>
        <translation>Apagar todo o histórico?</translation>
    </message>
    <message>
        <source>Wachzeiten, Bewegungen und Serie werden auf null gesetzt.</source>
        <translation>Tempos, movimentos e sequência voltam a zero.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n Tage</source>
        <comment>Anzahl aufeinanderfolgender Tage</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>So lange hat Morvane deinen Computer heute wach gehalten (ohne Pausen).</source>
        <translation>Por quanto tempo o Morvane manteve seu computador acordado hoje (sem pausas).</translation>
    </message>
</context>
<context>
    <name>URLCommand</name>
    <message>
        <source>Einschalten, ohne Zeitlimit</source>
        <extracomment>Example URL in the automation settings: switch on without a time limit</extracomment>
        <translation>Ativar, sem limite de tempo</translation>
    </message>
    <message>
        <source>Für 30 Minuten einschalten (1–1440)</source>
        <extracomment>Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440</extracomment>
        <translation>Ativar por 30 minutos (1–1440)</translation>
    </message>
    <message>
        <source>Bis zu einer Uhrzeit einschalten</source>
        <extracomment>Example URL in the automation settings: switch on until a clock time</extracomment>
        <translation>Ativar até um horário</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Example URL in the automation settings: switch off</extracomment>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Ein- oder ausschalten</source>
        <extracomment>Example URL in the automation settings: switch on or off</extracomment>
        <translation>Ativar ou desativar</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Die Update-Adresse „%1“ wird nicht verwendet: Updates werden nur über https geladen.</source>
        <extracomment>Shown when the configured update address is not https; %1 is the address.</extracomment>
        <translation>O endereço de atualização “%1” não é usado: as atualizações só são baixadas via https.</translation>
    </message>
    <message>
        <source>Die Suche nach Updates ist fehlgeschlagen: %1</source>
        <extracomment>Shown when the update feed could not be fetched; %1 is the network&apos;s reason.</extracomment>
        <translation>A busca por atualizações falhou: %1</translation>
    </message>
    <message>
        <source>Die Update-Informationen sind ungültig.</source>
        <extracomment>Shown when the update feed is malformed or names an unsafe download.</extracomment>
        <translation>As informações de atualização são inválidas.</translation>
    </message>
    <message>
        <source>Das Update konnte nicht gespeichert werden: %1</source>
        <extracomment>Shown when the update package could not be stored; %1 is the system&apos;s reason.</extracomment>
        <translation>Não foi possível salvar a atualização: %1</translation>
    </message>
    <message>
        <source>Das Update konnte nicht geladen werden: %1</source>
        <extracomment>Shown when the update package could not be downloaded; %1 is the network&apos;s reason.</extracomment>
        <translation>Não foi possível baixar a atualização: %1</translation>
    </message>
    <message>
        <source>Die geladene Datei stimmt nicht mit der veröffentlichten Prüfsumme überein und wurde verworfen.</source>
        <extracomment>Shown when the downloaded update does not match its published checksum.</extracomment>
        <translation>O arquivo baixado não corresponde à soma de verificação publicada e foi descartado.</translation>
    </message>
    <message>
        <source>Softwareupdate</source>
        <extracomment>Title of the updater&apos;s windows</extracomment>
        <translation>Atualização de Software</translation>
    </message>
    <message>
        <source>Morvane ist auf dem neuesten Stand.</source>
        <extracomment>The update check found nothing newer</extracomment>
        <translation>O Morvane está atualizado.</translation>
    </message>
    <message>
        <source>Version %1 ist die neueste verfügbare Version.</source>
        <extracomment>%1 is the installed version, e.g. 1.0.0</extracomment>
        <translation>A versão %1 é a mais recente disponível.</translation>
    </message>
    <message>
        <source>Beim Update ist ein Fehler aufgetreten.</source>
        <extracomment>Heading of the updater&apos;s error window; the reason follows below it</extracomment>
        <translation>Ocorreu um erro durante a atualização.</translation>
    </message>
    <message>
        <source>Morvane %1 ist geladen und bereit zur Installation.</source>
        <extracomment>%1 is the new version, already downloaded and checked</extracomment>
        <translation>O Morvane %1 foi baixado e está pronto para ser instalado.</translation>
    </message>
    <message>
        <source>Morvane %1 ist verfügbar.</source>
        <extracomment>%1 is the new version</extracomment>
        <translation>O Morvane %1 está disponível.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.</source>
        <extracomment>Below the release notes: what &quot;Installieren&quot; does</extracomment>
        <translation>O arquivo verificado é entregue ao gerenciador de pacotes do sistema, que pede confirmação antes de instalar.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Später</source>
        <extracomment>Button of the update window</extracomment>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Das Update wird geladen …</source>
        <extracomment>Progress window while the update package downloads</extracomment>
        <translation>Baixando a atualização…</translation>
    </message>
    <message>
        <source>Das Update liegt bereit.</source>
        <extracomment>%1 is the path of the downloaded, checked package</extracomment>
        <translation>A atualização está pronta.</translation>
    </message>
    <message>
        <source>Öffne %1 mit der Paketverwaltung deines Systems.</source>
        <translation>Abra %1 com o gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet. Lade das Update von der Website.</source>
        <extracomment>Shown when an update would be installed but no key to check it is set up.</extracomment>
        <translation>Nenhuma chave para verificar atualizações está configurada. Baixe a atualização no site.</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist ungültig. Die Datei wurde verworfen und nicht geöffnet.</source>
        <extracomment>Shown when the downloaded update&apos;s signature does not match the key set up for updates.</extracomment>
        <translation>A assinatura do arquivo baixado é inválida. O arquivo foi descartado e não foi aberto.</translation>
    </message>
    <message>
        <source>Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.</source>
        <extracomment>Below the release notes when no key to check update packages is set up</extracomment>
        <translation>Nenhuma chave para verificar atualizações está configurada, por isso o Morvane não baixa esta atualização sozinho. Você a encontra no site.</translation>
    </message>
    <message>
        <source>Website öffnen</source>
        <extracomment>Button of the update window when the update is only announced</extracomment>
        <translation>Abrir site</translation>
    </message>
</context>
<context>
    <name>WeekChart</name>
    <message>
        <source>Noch keine Daten – sobald Morvane läuft, füllt sich der Verlauf.</source>
        <translation>Ainda não há dados – o histórico se preenche assim que o Morvane estiver ativo.</translation>
    </message>
</context>
<context>
    <name>ZonePicker</name>
    <message>
        <source>Ziehe den Bereich auf, in dem sich der Zeiger bewegen darf · Esc bricht ab</source>
        <extracomment>Hinweis über dem abgedunkelten Bildschirm, während der Nutzer die Bewegungszone aufzieht</extracomment>
        <translation>Desenhe a área em que o ponteiro pode se mover · Esc cancela</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardModel</name>
    <message>
        <source>Morvane einschalten</source>
        <translation>Ativar o Morvane</translation>
    </message>
    <message>
        <source>Morvane ausschalten</source>
        <translation>Desativar o Morvane</translation>
    </message>
    <message>
        <source>Einschalten</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <translation>Desativar</translation>
    </message>
</context>
<context>
    <name>morvane::HeroCardTexts</name>
    <message>
        <source>Bereit</source>
        <extracomment>Status: wartet auf Inaktivität</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Wach</source>
        <extracomment>Status: hält den Computer aktiv wach</extracomment>
        <translation>Acordado</translation>
    </message>
    <message>
        <source>Übernimmt in %1, wenn du nichts tust.</source>
        <translation>Assume em %1 se você não fizer nada.</translation>
    </message>
    <message>
        <source>Nächste Bewegung in %1</source>
        <translation>Próximo movimento em %1</translation>
    </message>
    <message>
        <source>Bewegt gerade …</source>
        <translation>Movendo…</translation>
    </message>
    <message>
        <source>seit %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>Seit dieser Uhrzeit ist Morvane eingeschaltet.</source>
        <translation>O Morvane está ativado desde este horário.</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>até %1</translation>
    </message>
    <message>
        <source>Um diese Uhrzeit schaltet sich Morvane automatisch aus (Timer oder Auto-Stopp).</source>
        <translation>Neste horário o Morvane se desativa automaticamente (timer ou parada automática).</translation>
    </message>
    <message>
        <source>Zeitplan: In diesem Fenster schaltet sich Morvane selbst ein.</source>
        <translation>Agenda: nesta faixa de horário o Morvane se ativa sozinho.</translation>
    </message>
    <message>
        <source>%1 heute</source>
        <translation>%1 hoje</translation>
    </message>
    <message>
        <source>So viele Bewegungen hat Morvane heute ausgeführt.</source>
        <translation>Quantos movimentos o Morvane fez hoje.</translation>
    </message>
    <message>
        <source>Morvane für %1 einschalten. Läuft bereits eine Sitzung, wird nur ihr Ende neu gesetzt.</source>
        <translation>Ativar o Morvane por %1. Se já houver uma sessão em andamento, apenas o fim dela é redefinido.</translation>
    </message>
    <message>
        <source>Feierabend</source>
        <extracomment>Schnellstart bis zum Arbeitsende</extracomment>
        <translation>Fim do expediente</translation>
    </message>
    <message>
        <source>Morvane bis zum Feierabend um %1 einschalten. Die Uhrzeit legst du in den Einstellungen fest.</source>
        <translation>Ativar o Morvane até o fim do expediente às %1. O horário é definido nos Ajustes.</translation>
    </message>
    <message>
        <source>Aus</source>
        <comment>Status</comment>
        <extracomment>Titel der Statuskarte: Morvane ist ausgeschaltet (nicht der Schalterwert „Aus“)</extracomment>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Dein Computer darf schlafen.</source>
        <translation>Seu computador pode repousar.</translation>
    </message>
</context>
<context>
    <name>morvane::JiggleEngine</name>
    <message>
        <source>Zeitplan beendet – bis zum nächsten Mal.</source>
        <translation>Agenda encerrada – até a próxima.</translation>
    </message>
    <message>
        <source>Auto-Stopp erreicht.</source>
        <translation>Parada automática atingida.</translation>
    </message>
    <message>
        <source>Timer abgelaufen.</source>
        <translation>Timer esgotado.</translation>
    </message>
    <message>
        <source>Gestoppt: Akku bei %1.</source>
        <translation>Parado: bateria em %1.</translation>
    </message>
    <message>
        <source>Pausiert</source>
        <extracomment>Status: vorübergehend angehalten</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Wartet auf App</source>
        <translation>Aguardando app</translation>
    </message>
    <message>
        <source>Der Bildschirm ist gesperrt.</source>
        <translation>A tela está bloqueada.</translation>
    </message>
    <message>
        <source>Die App-Bedingung ist gerade nicht erfüllt.</source>
        <translation>A condição de app não está sendo atendida agora.</translation>
    </message>
    <message>
        <source>Arbeitsphase beendet.</source>
        <translation>Fase de trabalho encerrada.</translation>
    </message>
    <message>
        <source>XTest fehlt</source>
        <translation>XTest ausente</translation>
    </message>
    <message>
        <source>Der X-Server bietet die XTest-Erweiterung nicht an.</source>
        <translation>O servidor X não oferece a extensão XTest.</translation>
    </message>
    <message>
        <source>Der Computer schläft gerade.</source>
        <translation>O computador está em repouso.</translation>
    </message>
</context>
<context>
    <name>morvane::MotionTabRules</name>
    <message>
        <source>Ändern …</source>
        <extracomment>Knopf der Zonenzeile, wenn schon eine Zone gespeichert ist</extracomment>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Festlegen …</source>
        <extracomment>Knopf der Zonenzeile, solange keine Zone gespeichert ist</extracomment>
        <translation>Definir…</translation>
    </message>
</context>
<context>
    <name>morvane::RulesLogic</name>
    <message>
        <source>Kein Akku erkannt – die Regel greift nur auf Laptops.</source>
        <translation>Nenhuma bateria detectada – a regra só vale em notebooks.</translation>
    </message>
    <message>
        <source>Akkubetrieb</source>
        <extracomment>Rechner läuft über den Akku</extracomment>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>lädt</source>
        <comment>Akku wird geladen</comment>
        <translation>carregando</translation>
    </message>
    <message>
        <source>Akku jetzt: %1 · %2</source>
        <extracomment>Akkustand in Prozent und Stromquelle</extracomment>
        <translation>Bateria agora: %1 · %2</translation>
    </message>
    <message>
        <source>unter %1</source>
        <extracomment>Schwelle des Akku-Schutzes</extracomment>
        <translation>abaixo de %1</translation>
    </message>
    <message>
        <source>Netzteil</source>
        <comment>Computer hängt am Stromnetz</comment>
        <translation>Na tomada</translation>
    </message>
</context>
<context>
    <name>morvane::RulesTabModel</name>
    <message>
        <source>Programme (*.desktop)</source>
        <extracomment>Dateiauswahl: nur Programmeinträge</extracomment>
        <translation>Aplicativos (*.desktop)</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>morvane::ScheduleTexts</name>
    <message>
        <source>Ganztägig</source>
        <extracomment>Zeitfenster über den ganzen Tag (Beginn gleich Ende)</extracomment>
        <translation>O dia todo</translation>
    </message>
    <message>
        <source>Über Mitternacht</source>
        <extracomment>Zeitfenster endet erst am nächsten Tag</extracomment>
        <translation>Passa da meia-noite</translation>
    </message>
    <message>
        <source>Stoppt um %1</source>
        <extracomment>Auto-Stopp: Uhrzeit, zu der die Sitzung endet</extracomment>
        <translation>Para às %1</translation>
    </message>
    <message>
        <source>Dauer wählen</source>
        <extracomment>Auto-Stopp nach einer Dauer, die noch null ist</extracomment>
        <translation>Escolher duração</translation>
    </message>
    <message>
        <source>Stoppt nach
%1</source>
        <extracomment>Auto-Stopp nach einer Dauer; die Dauer steht in der zweiten Zeile</extracomment>
        <translation>Para após
%1</translation>
    </message>
</context>
<context>
    <name>morvane::StatusBarController</name>
    <message>
        <source>Morvane aktiv</source>
        <extracomment>Name des Symbols in der Leiste für Bildschirmleser, Morvane eingeschaltet</extracomment>
        <translation>Morvane ativo</translation>
    </message>
    <message>
        <source>Morvane aus</source>
        <translation>Morvane desativado</translation>
    </message>
    <message>
        <source>Morvane ist aktiv</source>
        <extracomment>Kopfzeile des Schnellmenüs</extracomment>
        <translation>O Morvane está ativo</translation>
    </message>
    <message>
        <source>Morvane ist aus</source>
        <translation>O Morvane está desativado</translation>
    </message>
    <message>
        <source>Läuft bis %1</source>
        <extracomment>Schnellmenü: Uhrzeit, zu der sich Morvane ausschaltet</extracomment>
        <translation>Ativo até %1</translation>
    </message>
    <message>
        <source>Schnellstart</source>
        <extracomment>Abschnitt des Schnellmenüs</extracomment>
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>Bis Feierabend (%1)</source>
        <extracomment>Schnellmenü: bis zum Arbeitsende einschalten, mit der Uhrzeit</extracomment>
        <translation>Até o fim do expediente (%1)</translation>
    </message>
    <message>
        <source>Ohne Zeitlimit</source>
        <extracomment>Schnellmenü: einschalten ohne Ende</extracomment>
        <translation>Sem limite de tempo</translation>
    </message>
    <message>
        <source>Ausschalten</source>
        <extracomment>Schnellmenü: Morvane ausschalten</extracomment>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <extracomment>Schnellmenü: Einstellungsfenster öffnen</extracomment>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Update auf %1 installieren …</source>
        <extracomment>Schnellmenü: eine gefundene neuere Version installieren</extracomment>
        <translation>Instalar atualização para %1…</translation>
    </message>
    <message>
        <source>Nach Updates suchen …</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message>
        <source>Fragt %1, ob es eine neuere Version gibt, und installiert sie auf Wunsch.</source>
        <extracomment>Tooltip des Update-Eintrags; %1 ist der Name des Update-Servers</extracomment>
        <translation>Pergunta a %1 se há uma versão mais nova e a instala se você quiser.</translation>
    </message>
    <message>
        <source>Morvane beenden</source>
        <extracomment>Schnellmenü: Programm beenden</extracomment>
        <translation>Encerrar o Morvane</translation>
    </message>
</context>
</TS>
