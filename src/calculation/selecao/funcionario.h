// The current employee of a run: one row of the employee selection plus a few working
// fields, filled by LeProximoFuncionario (selecao_funcionarios.h) and, in the employee loop,
// reloaded for every employee from the selection read ahead (selecao_antecipada.h): texts
// without trailing blanks, dates YYYYMMDD (0 for none), digit codes as their values. Plain
// data: the read-ahead keeps rows as their bytes.
#ifndef TRIVENA_CALCULATION_FUNCIONARIO_H
#define TRIVENA_CALCULATION_FUNCIONARIO_H

#include "common/flag_sn.h"

struct DadosFuncionario {
    int i_pessoas = 0;
    char nome[61] = {};
    int dt_nascimento = 0;
    char sexo = 0;
    int estado_civil = 0;
    int grau_instrucao = 0;
    char nacionalidade = 0;
    int ano_chegada = 0;
    char tem_molestia = 0;
    int i_funcionarios = 0;  // the employee code of every per-employee statement
    int tipo_admissao = 0;
    char optante_fgts = 0;
    int dt_opcao_fgts = 0;
    int dt_base = 0;
    char categoria = 0;  // 'M' monthly, 'D' daily, 'H' hourly
    int dt_admissao = 0;
    char sai_rais = 0;
    char tipo_func = 0;  // 'F', 'A' or 'B'
    char prev_federal = 0, prev_estadual = 0, fundo_ass = 0, fundo_prev = 0;
    char fundo_financ = 0;
    char forma_pagto = 0;
    int i_bancos = 0, i_agencias = 0, i_vinculos = 0;
    int dt_fim_vinculo = 0;
    double hrsmes = 0.0;
    double horas_sem = 0.0;
    int i_cargos = 0, i_niveis = 0;
    char i_clas_niveis[10] = {}, i_referencias[10] = {};
    int i_grupos = 0, i_horarios = 0;
    char i_organogramas[17] = {};
    int i_config_organ = 0;
    int organ[16] = {};  // organogram level codes, level 1 first
    double salc = 0.0;
    int ocorrencia_sefip = 0, func_princ = 0;
    char contrib_sindical = 0;
    int i_sindicatos = 0;
    char conta_vaga = 0;
    int mes_contrib = 0;
    char fundoassprinc = 0, fundoprevprinc = 0, prevestprinc = 0, prevfedprinc = 0;
    char fundofinancprinc = 0;
    int dtreintegra = 0;
    double salcptant = 0.0;
    char estagiario = 0;
    int carefeaux = 0;
    double total_pensao = 0.0, total_pensao_fgts = 0.0;
    char controla_jornada_parc = 0, optfgtsmesant = 0, temoutrosfun = 0;
    char tipo_pens = 0, mei = 0, conselheiro_tutelar = 0;
    int ordcalc_func = 0;
    char coeficiente = 0;
    double vlrclasniv = 0.0;
    int i_planos_salariais = 0;
    int categoria_sefip = 0;
    int tipo_vinculo = 0;  // 1 = CLT
    char tipo_transporte = 0;
    char existeadicferias = 0;
    double adic_ferias_diferenciado = 0.0;
    int i_tipos_cargos = 0;
    char decimo_terc = 0;
    double baseFeriasMes = 0.0;
};

#endif
