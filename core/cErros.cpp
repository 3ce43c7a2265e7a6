#include <core/cErros.h>
#include <core/ErrosRelatados.h>
#include <core/ErroValorDigitado.h>

#include <core/ConexaoAvulsa.h>
#include <core/ICapturaTela.h>
#include <core/PastaSistema.h>
#include <core/ProtegeChamada.h>
#include <core/cGerentePrpsCompartilhadas.h>
#include <core/cUtlGeral.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/MessageLoop.h>
#include <rt/Strings.h>

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>

namespace {

constexpr const char* CRLF = "\r\n";

// The texts of a lost connection: nobody is told. Compared ignoring case,
// accented capitals included ("ESTÁ FECHADA").
bool EhConexaoPerdida(std::string_view descricao) {
    const std::string d = rt::FoldCase(descricao);
    for (const char* marca : {"could not establish connection", "Could not send Query(connection dead)",
                              "Ela está fechada ou é inválida neste contexto", "Could not send Query to backend"})
        if (d.find(rt::FoldCase(marca)) != std::string::npos) return true;
    return false;
}

struct ErroConhecido {
    std::initializer_list<int32_t> numeros;
    int32_t icone;
    bool relataDepois;  // the full report follows the box
    const char* antes;  // text before the description (when it has one)
    bool comDescricao;
    const char* depois;
};

const ErroConhecido kErrosConhecidos[] = {
    {{7}, 64, false, "Não há memória suficiente para executar o sistema.\r\n\r\n"
                     "Por favor, feche alguns aplicativos para poder executar.", false, ""},
    {{482, 32757}, 64, false, "Há um problema de conexão com a impressora.\r\n\r\n"
                              "Por Favor, verifique se a impressora está conectada e ligada.", false, ""},
    {{484}, 64, false, "Não existe uma impressora definida no Windows.\r\n\r\n"
                       "Por Favor, verifique se a impressora está conectada e ligada.", false, ""},
    {{28663}, 64, false, "Não existe uma impressora padrão definida no Windows.\r\n\r\n"
                         "Por favor, verifique as configurações de impressora.", false, ""},
    {{3051}, 16, false,
     "O sistema tentou abrir um banco de dados que está sendo usado em modo exclusivo por outro usuário "
     "ou você não tem permissão para acessar esse banco ou a pasta onde ele está !\r\n"
     "Favor entre em contato com o administrador do sistema !", false, ""},
    {{3144}, 64, false,
     "O sistema não está conseguindo atualizar/gravar os dados.\r\n\r\n"
     "Por favor, entre em contato com administrador do sistema "
     "para que ele possa verificar as suas configurações do sistema ou entre em contato com o suporte.", false, ""},
    {{75}, 64, false, "O sistema não está conseguindo gravar\\acessar o arquivo: ", true,
     "\r\n\r\nPor favor, entre em contato com administrador da rede "
     "para que ele possa verificar as suas permissões na pasta deste arquivo."},
    {{6160, -2147217864, -2147217885}, 64, true,
     "O Registro selecionado foi alterado por um outro processo! ou por outro usuário.\r\n\r\n"
     "Por Favor, atualize os dados da tela e tente alterar o registro novamente !", false, ""},
    {{kErroValorDigitado}, 48, false, "", true, ""},
};

const ErroConhecido* ProcuraConhecido(int32_t numero) {
    for (const auto& e : kErrosConhecidos)
        if (std::find(e.numeros.begin(), e.numeros.end(), numero) != e.numeros.end()) return &e;
    return nullptr;
}

void SalvaImagemDaTela(int32_t numero) {
    try {
        rt::DoEvents();
        rt::DoEvents();
        if (auto captura = CapturaTela()) {
            const auto arquivo = CaminhoSistema("imagensErros\\Erro" + std::to_string(numero) + ".jpg");
            std::error_code ec;
            std::filesystem::create_directories(arquivo.parent_path(), ec);
            captura->SalvaTela(arquivo);
        }
        rt::DoEvents();
        rt::DoEvents();
    } catch (const std::exception&) {
        // The picture only helps the support; the report goes on without it.
    }
}

std::string DataCadastro() {
    const rt::Date agora = rt::Now();
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", rt::Month(agora), rt::Day(agora),
                  rt::Year(agora), rt::Hour(agora), rt::Minute(agora), rt::Second(agora));
    return texto;
}

} // namespace

void cErros::Alerta(std::string_view strMsg, int32_t lngTipoIcone) {
    const int icone = (lngTipoIcone == dlg::vbCritical || lngTipoIcone == dlg::vbExclamation ||
                       lngTipoIcone == dlg::vbInformation)
                          ? lngTipoIcone
                          : dlg::vbInformation;
    dlg::MsgBox(strMsg, dlg::vbOKOnly | icone, "Atenção!");
}

int16_t cErros::Confirma(std::string_view strMsg, int32_t lngBotaoDef, bool blnButonCancel) {
    const bool valido = lngBotaoDef == dlg::vbDefaultButton1 || lngBotaoDef == dlg::vbDefaultButton2 ||
                        (blnButonCancel && lngBotaoDef == dlg::vbDefaultButton3);
    const int botaoPadrao = valido ? lngBotaoDef : dlg::vbDefaultButton1;
    const int botoes = blnButonCancel ? dlg::vbYesNoCancel : dlg::vbYesNo;
    return static_cast<int16_t>(dlg::MsgBox(strMsg, botoes | dlg::vbQuestion | botaoPadrao, "Alerta!"));
}

std::string cErros::TextoRelatorio(int32_t numero, std::string_view descricao, std::string_view origem) {
    std::string s = "Alerta: " + std::to_string(numero) + CRLF;
    s += "Descrição: " + rt::Trim(descricao) + CRLF;
    s += "Origem: ";
    s += origem;
    s += std::string(CRLF) + CRLF + CRLF;
    s += " O Sistema apresentou uma instabilidade ao tentar executar uma determinada tarefa.";
    s += CRLF;
    s += " Por favor, para que o problema seja resolvido, descreva o que você estava fazendo. ";
    s += CRLF;
    s += "Exemplo: Apertei o botão de 'Processar'.";
    s += std::string(CRLF) + CRLF + "Obrigado!" + CRLF + CRLF + "Descrição da atividade:";
    return s;
}

// A failure while reporting (a box, the capture, the log row) must not be
// reported again: that would never end, and it would replace the error
// being reported.
static thread_local bool emRelato = false;
static thread_local uint64_t relatados = 0;

uint64_t ErrosRelatados() noexcept { return relatados; }

double cErros::ValidaErros(const rt::Error& erro, std::string_view strOrigem) {
    if (emRelato) return erro.Number();
    rt::Err().Set(erro);
    return ValidaErros(erro.Number(), strOrigem);
}

double cErros::ValidaErros(const rt::Variant& intErro, std::string_view strOrigem) {
    int32_t numero = rt::Err().Number();
    try {
        numero = rt::CLng(intErro);
    } catch (const rt::Error&) {
        // Not a number: the current error is the one to report.
    }
    return ValidaErros(numero, strOrigem);
}

double cErros::ValidaErros(int32_t intErro, std::string_view strOrigem) {
    if (emRelato) return intErro;
    ++relatados;
    emRelato = true;
    struct Libera {
        ~Libera() { emRelato = false; }
    } libera;

    const std::string descricao = rt::Err().Description();
    if (EhConexaoPerdida(descricao)) return intErro;

    // Error 55 (file already open) closed the numbered files 1 and 2 of the
    // old file I/O; this system keeps no numbered files, so only the report
    // remains.
    if (const ErroConhecido* conhecido = ProcuraConhecido(intErro)) {
        std::string texto = conhecido->antes;
        if (conhecido->comDescricao) texto += descricao;
        texto += conhecido->depois;
        SemFalhaDeCaixa([&] { Alerta(texto, conhecido->icone); });
        if (!conhecido->relataDepois) return intErro;
    }

    const std::string relatorio = TextoRelatorio(intErro, descricao, strOrigem);
    SalvaImagemDaTela(intErro);
    std::string atividade;
    SemFalhaDeCaixa([&] { atividade = dlg::InputBox(relatorio, "Suporte Técnico"); });
    GravaLogInconsistencia(atividade, strOrigem);
    return intErro;
}

void cErros::GravaLogInconsistencia(std::string_view strComplementoUsuario, std::string_view strOrigem) {
    try {
        const int32_t numero = rt::Err().Number();
        const std::string descricao = rt::Err().Description();
        const std::string fonte = rt::Err().Source();

        // An empty or odd key "1" would leave a hole in the statement.
        const int32_t empresa = cGerentePrpsCompartilhadas().EmpresaLogadaOuZero();

        std::string sql =
            "INSERT INTO LogInconsistencia (Logi_Empresa, Logi_NumErro, Logi_Origem, Logi_UsrCad, Logi_DataCad, "
            "Logi_Descr,  Logi_Atividade, Logi_Objeto, Logi_NomePC, Logi_SistemaOp) VALUES (";
        sql += std::to_string(empresa);
        sql += " ,  " + std::to_string(numero);
        sql += " , " + cUtlGeral::TextoCitado(origemInteira_ ? rt::Trim(strOrigem)
                                                                 : rt::Left(rt::Trim(strOrigem), 50));
        sql += " , 'TESTE'";
        sql += " , " + cUtlGeral::TextoCitado(DataCadastro());
        sql += " , " + cUtlGeral::TextoCitado(rt::Trim(descricao));
        sql += " , " + cUtlGeral::TextoCitado(rt::Trim(strComplementoUsuario));
        sql += " , " + cUtlGeral::TextoCitado(rt::Trim(fonte));
        sql += " , " + cUtlGeral::TextoCitado(rt::Trim(NomeDoComputador()));
        sql += " , " + cUtlGeral::TextoCitado(rt::Trim(BuscaSistemaOperacional()));
        sql += ")";
        ExecutaEmConexaoAvulsa(sql);
    } catch (const std::exception&) {
        // When the row cannot be written nothing more is shown.
    }
}

std::string cErros::NomeDoComputador() {
    char nome[256] = {};
    if (gethostname(nome, sizeof nome - 1) != 0) {
        ValidaErros(rt::Error(rt::errnum::InvalidProcedureCall, "Não foi possível obter o nome do computador"),
                    "mdl_Controle - NomeDoComputador");
        return {};
    }
    return std::string(nome);
}

std::string cErros::BuscaSistemaOperacional() {
    struct utsname u {};
    if (uname(&u) != 0) return {};
    return std::string(u.sysname) + " " + u.release;
}
